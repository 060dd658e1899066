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

// An item drawn again is drawn whole, so its whole box joins the region, which may reach more items:
// marks the items to draw again, growing the region until no item meets it without lying in it.
// False once the region covers more than `maxShare` of the canvas.
bool GrowToWholeItems(std::vector<PlacedItem>& placed, DirtyRegion& region, double maxShare) {
    const auto limit = static_cast<std::int64_t>(maxShare * Renderer::LogicalWidth * Renderer::LogicalHeight);
    for (bool grew = true; grew;) {
        grew = false;
        for (PlacedItem& item : placed) {
            if (!item.repaint && region.Meets(item.box)) {
                item.repaint = true;
                region.Add(item.box);
                grew = true;
            }
        }
        if (region.Area() > limit) {
            return false;
        }
    }
    return true;
}

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

}  // namespace

Renderer::Renderer(Window* window) : _window(window) {
    _changedRects.reserve(DirtyRegion::BoxRoom);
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
    // The software renderer draws into the window's surface or ours, which keep their pixels after a
    // present; a GPU's back buffer does not.
    _keepsPixels = _surface != nullptr || _description == "software";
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
    if (_basePicture != nullptr) {
        SDL_DestroyTexture(_basePicture);
    }
    SDL_DestroyRenderer(_renderer);
    if (_surface != nullptr) {
        SDL_FreeSurface(_surface);
    }
}

std::uint32_t Renderer::Paint(std::size_t& kept) {
    const std::size_t still = _queue.StillPrefix();
    const bool cached = still >= MinStillItems && PrepareStillPicture(still);
    kept = cached ? still : 0;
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

void Renderer::DrawOpaqueInBackground() {
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, ColorByte(_background.r), ColorByte(_background.g),
                           ColorByte(_background.b), 255);
}

bool Renderer::StillPictureCurrent(std::size_t count) const {
    return _stillPicture != nullptr && _stillBackground == _background && SameView(_camera, _stillCamera) &&
           _queue.StillPrefixSameAs(count, _stillItems);
}

bool Renderer::PrepareStillPicture(std::size_t count) {
    if (StillPictureCurrent(count)) {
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
    DrawOpaqueInBackground();
    SDL_RenderClear(_renderer);
    _queue.DrawStillPrefix(_renderer, _camera, count);
    PrepareBasePicture(count);
    SDL_SetRenderTarget(_renderer, target);
    _stillItems.CopyStillPrefix(_queue, count);
    _stillCamera = _camera;
    _stillBackground = _background;
    return true;
}

void Renderer::PrepareBasePicture(std::size_t count) {
    const PixelBox canvas{0, 0, LogicalWidth, LogicalHeight};
    _placedStill.clear();
    _queue.PlaceStillPrefix(_placedStill, _camera, 0, count, canvas);
    _baseItems = 0;
    while (_baseItems < _placedStill.size() && _placedStill[_baseItems].box == canvas) {
        ++_baseItems;
    }
    if (_baseItems == 0) {
        return;
    }
    if (_basePicture == nullptr) {
        _basePicture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                         LogicalWidth, LogicalHeight);
        if (_basePicture == nullptr) {
            _baseItems = 0;
            return;
        }
        SDL_SetTextureBlendMode(_basePicture, SDL_BLENDMODE_NONE);
    }
    if (SDL_SetRenderTarget(_renderer, _basePicture) != 0) {
        _baseItems = 0;
        return;
    }
    DrawOpaqueInBackground();
    SDL_RenderClear(_renderer);
    _queue.DrawStillPrefix(_renderer, _camera, _baseItems);
}

bool Renderer::UpdateStillPicture(std::size_t count) {
    if (_stillPicture == nullptr || !(_stillBackground == _background) || !SameView(_camera, _stillCamera)) {
        return false;
    }
    const PixelBox canvas{0, 0, LogicalWidth, LogicalHeight};
    _stillChanged.Clear();
    if (!_queue.AddChangedStillItems(count, _baseItems, _stillItems, _camera, canvas, _stillChanged)) {
        return false;
    }
    // Grown as a frame's changes are (see PaintChanges), over the still items above the base.
    _placedStill.clear();
    _queue.PlaceStillPrefix(_placedStill, _camera, _baseItems, count, canvas);
    if (!GrowToWholeItems(_placedStill, _stillChanged, MaxStillChangedShare)) {
        return false;
    }
    SDL_Texture* target = SDL_GetRenderTarget(_renderer);
    if (SDL_SetRenderTarget(_renderer, _stillPicture) != 0) {
        return false;
    }
    // As PrepareStillPicture paints it: the background colour and the base, then the still items in
    // order.
    DrawOpaqueInBackground();
    for (const PixelBox& box : _stillChanged.Boxes()) {
        const SDL_Rect rect{box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0};
        if (_baseItems > 0) {
            SDL_RenderCopy(_renderer, _basePicture, &rect, &rect);
        } else {
            SDL_RenderFillRect(_renderer, &rect);
        }
        _changed.Add(box);
    }
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    for (const PlacedItem& placed : _placedStill) {
        if (placed.repaint) {
            DrawQueue::DrawOne(_renderer, *placed.item, &_camera);
        }
    }
    SDL_SetRenderTarget(_renderer, target);
    _stillItems.CopyStillPrefix(_queue, count);
    return true;
}

bool Renderer::KeepsPresentedPixels() const {
    if (!_keepsPixels) {
        return false;
    }
    int width = 0;
    int height = 0;
    return SDL_GetRendererOutputSize(_renderer, &width, &height) == 0 && width == LogicalWidth &&
           height == LogicalHeight;
}

Renderer::ChangePaint Renderer::PaintChanges() {
    if (!_onScreenPainted || _presentRequested || !(_background == _onScreenBackground) ||
        !SameView(_camera, _onScreenCamera) || !KeepsPresentedPixels()) {
        return ChangePaint::Whole;
    }
    const std::size_t still = _queue.StillPrefix();
    const std::size_t kept = still >= MinStillItems ? still : 0;
    _changed.Clear();
    if (kept != _onScreenStill || (kept > 0 && !StillPictureCurrent(kept) && !UpdateStillPicture(kept))) {
        return ChangePaint::Whole;
    }
    const PixelBox canvas{0, 0, LogicalWidth, LogicalHeight};
    _placedNow.clear();
    _queue.Place(_placedNow, _camera, kept, canvas);
    _placedBefore.clear();
    _onScreen.Place(_placedBefore, _camera, _onScreenStill, canvas);

    // Items are compared at their places in each layer's drawing order: where the two frames differ,
    // both the old item's pixels and the new one's change.
    std::size_t now = 0;
    std::size_t before = 0;
    for (DrawLayer layer : {DrawLayer::World, DrawLayer::Ui, DrawLayer::Overlay}) {
        std::size_t nowEnd = now;
        while (nowEnd < _placedNow.size() && _placedNow[nowEnd].layer == layer) {
            ++nowEnd;
        }
        std::size_t beforeEnd = before;
        while (beforeEnd < _placedBefore.size() && _placedBefore[beforeEnd].layer == layer) {
            ++beforeEnd;
        }
        for (std::size_t k = 0; now + k < nowEnd || before + k < beforeEnd; ++k) {
            const bool hasNow = now + k < nowEnd;
            const bool hasBefore = before + k < beforeEnd;
            if (hasNow && hasBefore &&
                DrawQueue::SameLook(*_placedNow[now + k].item, *_placedBefore[before + k].item)) {
                continue;
            }
            if (hasNow) {
                _changed.Add(_placedNow[now + k].box);
            }
            if (hasBefore) {
                _changed.Add(_placedBefore[before + k].box);
            }
        }
        now = nowEnd;
        before = beforeEnd;
    }
    if (_changed.IsEmpty()) {
        return ChangePaint::NothingToPaint;
    }

    if (!GrowToWholeItems(_placedNow, _changed, MaxChangedShare)) {
        return ChangePaint::Whole;
    }

    // Back to what lies under every item, then the items in their order.
    DrawOpaqueInBackground();
    _changedRects.clear();
    for (const PixelBox& box : _changed.Boxes()) {
        const SDL_Rect rect{box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0};
        _changedRects.push_back(rect);
        if (kept > 0) {
            SDL_RenderCopy(_renderer, _stillPicture, &rect, &rect);
        } else {
            SDL_RenderFillRect(_renderer, &rect);
        }
    }
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    std::uint32_t calls = static_cast<std::uint32_t>(_changedRects.size());
    for (const PlacedItem& placed : _placedNow) {
        if (placed.repaint) {
            DrawQueue::DrawOne(_renderer, *placed.item,
                               placed.layer == DrawLayer::World ? &_camera : nullptr);
            ++calls;
        }
    }
    if (_window != nullptr) {
        // What the software renderer's present does, for the changed boxes alone.
        SDL_RenderFlush(_renderer);
        SDL_UpdateWindowSurfaceRects(_window->Native(), _changedRects.data(),
                                     static_cast<int>(_changedRects.size()));
    } else {
        SDL_RenderPresent(_renderer);
    }
    _lastDrawCalls = calls;
    return ChangePaint::Painted;
}

void Renderer::EndFrame() {
    if (!_presentRequested && _background == _onScreenBackground && SameView(_camera, _onScreenCamera) &&
        _queue.SameAs(_onScreen)) {
        _lastPresented = false;
        _lastDrawCalls = 0;
        return;
    }
    const ChangePaint changes = PaintChanges();
    if (changes == ChangePaint::Whole) {
        _lastDrawCalls = Paint(_onScreenStill);
        SDL_RenderPresent(_renderer);
        _onScreenPainted = true;
    }
    _lastPresented = changes != ChangePaint::NothingToPaint;
    _lastPaintedWhole = changes == ChangePaint::Whole;
    if (!_lastPresented) {
        _lastDrawCalls = 0;
    }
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
        std::size_t kept = 0;
        Paint(kept);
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
