// The game's desktop window: resizable, starting at the logical size, with F11 and Alt+Enter
// switching between a window and desktop fullscreen.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>

namespace engine {

class Window {
  public:
    /// Opens a resizable window. Throws std::runtime_error "Cannot create window: <reason>".
    Window(const std::string& title, int width, int height);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* Native() const { return _window; }
    /// SDL's id of this window, as carried by its window events.
    std::uint32_t Id() const;

    bool IsFullscreen() const;
    /// Switches to desktop fullscreen or back to a window.
    void SetFullscreen(bool fullscreen);
    void ToggleFullscreen() { SetFullscreen(!IsFullscreen()); }

    /// Reacts to the fullscreen keys (F11, Alt+Enter); returns true when the event was one of them.
    bool HandleEvent(const SDL_Event& event);

  private:
    SDL_Window* _window = nullptr;
};

}  // namespace engine
