/*
 * Opens an SDL window with an OpenGL 3.3 core context, passes its events to a handler and shows
 * finished frames. open works in stages and stops at the first one that fails, with the reason in
 * `error` and null returned. The destructor copes with a partly built window, so those early
 * returns need no cleanup of their own.
 */
#include "app/window/Window.h"

#include "engine/platform/Log.h"

#include <epoxy/gl.h>

namespace app {

std::unique_ptr<Window> Window::open(const WindowConfig& config, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("cannot start the video system: ") + SDL_GetError();
        return nullptr;
    }
    // These must be set before the window is created, because SDL picks the pixel format and
    // context from them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED, width = config.width, height = config.height;
    SDL_DisplayMode desktop{};
    // If the desktop size cannot be read, the window opens at the configured size instead of full
    // screen.
    const bool whole = config.fullscreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0 && desktop.w > 0;
    if (whole) {
        // The window itself is made as big as the screen, borderless, before
        // full screen is asked for: without a window manager to honour the
        // request, the window would keep its size while the picture took
        // the screen's, and only a corner of it would be seen.
        flags |= SDL_WINDOW_BORDERLESS;
        x = y = 0;
        width = desktop.w;
        height = desktop.h;
    }
    // From here on the destructor also balances the SDL_InitSubSystem call above.
    std::unique_ptr<Window> w(new Window());
    w->window_ = SDL_CreateWindow(config.title.c_str(), x, y, width, height, flags);
    if (!w->window_) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    if (whole && SDL_SetWindowFullscreen(w->window_, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        engine::Log::warningf("window: full screen refused ({}); the window covers the screen instead", SDL_GetError());
    w->context_ = SDL_GL_CreateContext(w->window_);
    if (!w->context_) {
        error = std::string("cannot create an OpenGL 3.3 context: ") + SDL_GetError();
        return nullptr;
    }
    // epoxy gives the version as major times ten plus minor: 3.3 is 33, and 21 is reported as
    // "2.1". It needs a current context, which SDL_GL_CreateContext has just provided.
    if (epoxy_gl_version() < 33) {
        error = "OpenGL 3.3 is needed, this display offers " + std::to_string(epoxy_gl_version() / 10) + "." +
                std::to_string(epoxy_gl_version() % 10);
        return nullptr;
    }
    SDL_GL_SetSwapInterval(config.vsync ? 1 : 0);
    engine::Log::infof("window {}x{}{} on {} ({})", w->width(), w->height(), whole ? " full screen" : "",
                       reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
                       reinterpret_cast<const char*>(glGetString(GL_VERSION)));
    return w;
}

Window::~Window() {
    // The context goes before the window it was created for, and the video system last.
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// Empties the event queue and returns false once a quit or close was seen. The loop does not stop
// there, so the handler still gets the remaining events.
bool Window::pump(const std::function<void(const SDL_Event&)>& handler) {
    bool open = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) open = false;
        if (e.type == SDL_WINDOWEVENT) {
            // Updated before the handler runs, so the handler already sees the new focus state.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) focused_ = true;
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) focused_ = false;
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) open = false;
        }
        handler(e);
    }
    return open;
}

void Window::swap() { SDL_GL_SwapWindow(window_); }

// Uses the desktop's own resolution, so the display mode does not change.
void Window::setFullscreen(bool on) { SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0); }

int Window::width() const {
    int w = 0, h = 0;
    // The drawable size is in pixels and can exceed the window size on a high-DPI display.
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return w;
}

int Window::height() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return h;
}

}  // namespace app
