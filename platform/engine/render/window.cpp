/*
 * Owns one SDL window from construction to destruction; the constructor yields a live handle or
 * throws, so the other methods use it unchecked. The fullscreen state is not stored but read from
 * SDL's flags, and a key press in HandleEvent toggles whatever SDL then reports.
 */
#include "platform/engine/render/window.h"

#include <stdexcept>

namespace engine {

Window::Window(const std::string& title, int width, int height) {
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (_window == nullptr) {
        throw std::runtime_error(std::string("Cannot create window: ") + SDL_GetError());
    }
    // Letterboxing keeps the layout readable, but below this the UI stops being usable.
    SDL_SetWindowMinimumSize(_window, 640, 360);
}

Window::~Window() {
    SDL_DestroyWindow(_window);
}

std::uint32_t Window::Id() const {
    return SDL_GetWindowID(_window);
}

bool Window::IsFullscreen() const {
    // The desktop flag spans several bits and includes the plain fullscreen bit, so the whole mask
    // must match.
    return (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void Window::SetFullscreen(bool fullscreen) {
    SDL_SetWindowFullscreen(_window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

bool Window::HandleEvent(const SDL_Event& event) {
    // Repeats are dropped so that holding F11 does not flip the mode over and over.
    if (event.type != SDL_KEYDOWN || event.key.repeat != 0) {
        return false;
    }
    const SDL_Keycode key = event.key.keysym.sym;
    const bool alt = (event.key.keysym.mod & KMOD_ALT) != 0;
    if (key == SDLK_F11 || (alt && (key == SDLK_RETURN || key == SDLK_KP_ENTER))) {
        ToggleFullscreen();
        return true;
    }
    return false;
}

}  // namespace engine
