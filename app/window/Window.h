#pragma once
// The game's window: SDL2 with an OpenGL 3.3 core context, resizable,
// windowed or full screen, with vsync.
#include <SDL2/SDL.h>

#include <functional>
#include <memory>
#include <string>

namespace app {

struct WindowConfig {
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool vsync = true;
    std::string title = "Hero Rescue";
};

class Window {
public:
    // Null with `error` set when no window can be opened (no display, no GL 3.3).
    static std::unique_ptr<Window> open(const WindowConfig& config, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Hands every pending event to `handler`; returns false once the window was closed.
    bool pump(const std::function<void(const SDL_Event&)>& handler);
    void swap();
    void setFullscreen(bool on);
    int width() const;   // drawable size in pixels
    int height() const;
    bool focused() const { return focused_; }
    SDL_Window* sdl() const { return window_; }

private:
    Window() = default;
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    bool focused_ = true;
};

}  // namespace app
