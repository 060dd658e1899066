#include "platform/engine/render/renderer.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/engine/render/png_file.h"
#include "platform/engine/render/renderer_choice.h"

namespace engine {

namespace {

// SDL's name of the renderer, and what OpenGL itself says draws behind it.
std::string Describe(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || info.name == nullptr) {
        return "unknown";
    }
    std::string description = info.name;
    if (description.rfind("opengl", 0) == 0) {
        // The GL renderer's context is current once it exists; no GL headers needed for one string.
        using GetString = const unsigned char* (*)(unsigned int);
        constexpr unsigned int GlRenderer = 0x1F01;
        const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
        const unsigned char* gl = getString != nullptr ? getString(GlRenderer) : nullptr;
        if (gl != nullptr) {
            description += std::string(" (") + reinterpret_cast<const char*>(gl) + ")";
        }
    }
    return description;
}

SDL_Renderer* CreateSoftwareWindowRenderer(SDL_Window* window) {
    // Straight into the window's own framebuffer, not through a GL texture (which would load GL after
    // all), unless the player said otherwise.
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

SDL_Renderer* CreateWindowRenderer(SDL_Window* window) {
    const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    const char* softwareGl = SDL_getenv("LIBGL_ALWAYS_SOFTWARE");
    const RendererPick pick =
        PickRenderer(asked != nullptr && *asked != '\0', HasGpuDevice(),
                     softwareGl != nullptr && *softwareGl != '\0' && std::string_view(softwareGl) != "0");
    if (pick == RendererPick::Software) {
        return CreateSoftwareWindowRenderer(window);
    }
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (renderer == nullptr) {
        // The asked-for or accelerated renderer would not start: the software renderer still plays fine.
        return CreateSoftwareWindowRenderer(window);
    }
    if (pick == RendererPick::AcceleratedUnlessSoftware && IsSoftwareRasteriser(Describe(renderer))) {
        SDL_DestroyRenderer(renderer);
        renderer = CreateSoftwareWindowRenderer(window);
    }
    return renderer;
}

bool SameView(const WorldCamera& a, const WorldCamera& b) {
    return a.Center() == b.Center() && a.HalfHeight() == b.HalfHeight() && a.ScreenSize() == b.ScreenSize();
}

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

}  // namespace

Renderer::Renderer(Window* window) : _window(window) {
    // Sprites are rasterised vector art: smooth scaling looks right for them.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    if (_window != nullptr) {
        _renderer = CreateWindowRenderer(_window->Native());
        if (_renderer == nullptr) {
            Fail("Cannot create renderer");
        }
        SDL_RenderSetLogicalSize(_renderer, LogicalWidth, LogicalHeight);
    } else {
        _surface =
            SDL_CreateRGBSurfaceWithFormat(0, LogicalWidth, LogicalHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        if (_surface == nullptr) {
            Fail("Cannot create renderer");
        }
        _renderer = SDL_CreateSoftwareRenderer(_surface);
        if (_renderer == nullptr) {
            SDL_FreeSurface(_surface);
            _surface = nullptr;
            Fail("Cannot create renderer");
        }
    }
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    _description = Describe(_renderer);
    _textures = std::make_unique<TextureCache>(_renderer);
}

Renderer::~Renderer() {
    // Textures belong to the renderer and must go first.
    _queue.Clear();
    _onScreen.Clear();
    _stillItems.Clear();
    _textures.reset();
    if (_stillPicture != nullptr) {
        SDL_DestroyTexture(_stillPicture);
    }
    SDL_DestroyRenderer(_renderer);
    if (_surface != nullptr) {
        SDL_FreeSurface(_surface);
    }
}

std::uint32_t Renderer::Paint() {
    const std::size_t still = _queue.StillPrefix();
    const bool cached = still >= MinStillItems && PrepareStillPicture(still);
    // Opaque fills without blending: the software renderer's blended fill is many times slower.
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    const SDL_Rect canvas{0, 0, LogicalWidth, LogicalHeight};
    if (_window != nullptr) {
        // The letterbox bars are black; the logical canvas gets the background colour.
        SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
        SDL_RenderClear(_renderer);
    }
    if (cached) {
        // The background colour and the still world in one opaque copy.
        SDL_RenderCopy(_renderer, _stillPicture, nullptr, &canvas);
    } else {
        SDL_SetRenderDrawColor(_renderer, ColorByte(_background.r), ColorByte(_background.g),
                               ColorByte(_background.b), 255);
        // Off screen the canvas is the whole surface.
        if (_window != nullptr) {
            SDL_RenderFillRect(_renderer, &canvas);
        } else {
            SDL_RenderClear(_renderer);
        }
    }
    _queue.Draw(_renderer, _camera, cached ? still : 0);
    const std::size_t items =
        _queue.Count(DrawLayer::World) + _queue.Count(DrawLayer::Ui) + _queue.Count(DrawLayer::Overlay);
    // The kept picture counts as one call, and so does the clear.
    return static_cast<std::uint32_t>(cached ? items - still + 2 : items + 1);
}

bool Renderer::PrepareStillPicture(std::size_t count) {
    if (_stillPicture != nullptr && _stillBackground == _background && SameView(_camera, _stillCamera) &&
        _queue.StillPrefixSameAs(count, _stillItems)) {
        return true;
    }
    if (_stillPicture == nullptr) {
        _stillPicture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                          LogicalWidth, LogicalHeight);
        if (_stillPicture == nullptr) {
            return false;
        }
        SDL_SetTextureBlendMode(_stillPicture, SDL_BLENDMODE_NONE);
    }
    // A screenshot paints into a target of its own: put it back afterwards.
    SDL_Texture* target = SDL_GetRenderTarget(_renderer);
    if (SDL_SetRenderTarget(_renderer, _stillPicture) != 0) {
        return false;
    }
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, ColorByte(_background.r), ColorByte(_background.g),
                           ColorByte(_background.b), 255);
    SDL_RenderClear(_renderer);
    _queue.DrawStillPrefix(_renderer, _camera, count);
    SDL_SetRenderTarget(_renderer, target);
    _stillItems.CopyStillPrefix(_queue, count);
    _stillCamera = _camera;
    _stillBackground = _background;
    return true;
}

void Renderer::EndFrame() {
    if (!_presentRequested && _background == _onScreenBackground && SameView(_camera, _onScreenCamera) &&
        _queue.SameAs(_onScreen)) {
        _lastPresented = false;
        _lastDrawCalls = 0;
        return;
    }
    _lastDrawCalls = Paint();
    SDL_RenderPresent(_renderer);
    _lastPresented = true;
    _presentRequested = false;
    // Kept by copy, which allocates only while the frames grow (and for callbacks).
    _onScreen.CopyFrom(_queue);
    _onScreenCamera = _camera;
    _onScreenBackground = _background;
}

SDL_Surface* Renderer::CaptureFromTarget() {
    // A window's back buffer is undefined after presenting, so the kept items are drawn again into a
    // texture of the logical size, which also gives the same 1280×720 picture at any window size.
    SDL_Texture* target = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                            LogicalWidth, LogicalHeight);
    if (target == nullptr) {
        return nullptr;
    }
    SDL_Surface* shot =
        SDL_CreateRGBSurfaceWithFormat(0, LogicalWidth, LogicalHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    bool ok = shot != nullptr && SDL_SetRenderTarget(_renderer, target) == 0;
    if (ok) {
        Paint();
        ok = SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) ==
             0;
        SDL_SetRenderTarget(_renderer, nullptr);
    }
    SDL_DestroyTexture(target);
    if (!ok && shot != nullptr) {
        SDL_FreeSurface(shot);
        shot = nullptr;
    }
    return shot;
}

void Renderer::SaveScreenshot(const std::filesystem::path& path) {
    const std::string file = path.string();
    // The software renderer presents into the surface itself: it holds exactly the last frame.
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> captured(nullptr, SDL_FreeSurface);
    SDL_Surface* shot = _surface;
    if (shot == nullptr) {
        captured.reset(CaptureFromTarget());
        shot = captured.get();
    }
    if (shot == nullptr) {
        throw std::runtime_error("Cannot save screenshot " + file + ": " + SDL_GetError());
    }
    try {
        SavePng(shot, path);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error("Cannot save screenshot " + file + ": " + error.what());
    }
}

}  // namespace engine
