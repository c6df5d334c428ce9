/*
 * Translates SDL events into pointer calls on the world's UIInput and key states in
 * engine::Keyboard. Mouse and touch positions are first converted to rendering pixels with y up. A
 * press is offered to the overlay before the UI, and one the overlay takes goes no further. Losing
 * window focus releases all pointers and keys.
 */
#include "app/window/InputRouter.h"

#include "engine/core/World.h"
#include "engine/platform/Keyboard.h"
#include "engine/platform/Screen.h"
#include "engine/ui/UIInput.h"

#include <optional>

namespace app {

namespace {
constexpr int kMousePointer = 0;
// Fingers are numbered after the mouse, so finger id 0 becomes pointer 1 and cannot be mixed up
// with the mouse's pointer 0.
constexpr int kFirstFinger = 1;

// Matches keycodes, which follow the keyboard layout, not physical positions. Keys outside the
// list, right Shift and right Ctrl among them, give nullopt and are ignored.
std::optional<engine::Key> keyOf(SDL_Keycode k) {
    using engine::Key;
    switch (k) {
        case SDLK_w: return Key::W;
        case SDLK_a: return Key::A;
        case SDLK_s: return Key::S;
        case SDLK_d: return Key::D;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_SPACE: return Key::Space;
        case SDLK_LSHIFT: return Key::LeftShift;
        case SDLK_LCTRL: return Key::LeftCtrl;
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_RETURN: return Key::Enter;
        case SDLK_q: return Key::Q;
        case SDLK_e: return Key::E;
        case SDLK_r: return Key::R;
        case SDLK_f: return Key::F;
        default: return std::nullopt;
    }
}
}  // namespace

// SDL counts window units from the top left. In an 800x600 window with a 1600x1200 screen, (200,
// 150) becomes (400, 900). The lower bound of 1 avoids a division by zero.
glm::vec2 InputRouter::toScreen(int x, int y, SDL_Window* window) const {
    int w = 1, h = 1;
    SDL_GetWindowSize(window, &w, &h);
    const float sx = static_cast<float>(engine::Screen::width()) / static_cast<float>(std::max(w, 1));
    const float sy = static_cast<float>(engine::Screen::height()) / static_cast<float>(std::max(h, 1));
    return {static_cast<float>(x) * sx, static_cast<float>(h - y) * sy};
}

// SDL gives touch positions as fractions of the window, so no window size is needed: (0.25, 0.25)
// on 1600x1200 is (400, 900).
glm::vec2 InputRouter::fingerToScreen(float x, float y) const {
    return {x * static_cast<float>(engine::Screen::width()), (1.0f - y) * static_cast<float>(engine::Screen::height())};
}

void InputRouter::handle(const SDL_Event& e, SDL_Window* window) {
    auto& ui = world_.system<engine::UIInput>();
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            // SDL can also report a touch as a mouse event, marked SDL_TOUCH_MOUSEID; without this
            // test one touch would press twice.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            if (overlayPress_ && overlayPress_(toScreen(e.button.x, e.button.y, window))) break;
            ui.pointerDown(kMousePointer, toScreen(e.button.x, e.button.y, window));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            // Plain hovering is dropped, and so is a drag whose press the overlay took, since that
            // pointer never went down.
            if (ui.isDown(kMousePointer)) ui.pointerMove(kMousePointer, toScreen(e.motion.x, e.motion.y, window));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            if (ui.isDown(kMousePointer)) ui.pointerUp(kMousePointer, toScreen(e.button.x, e.button.y, window));
            break;
        case SDL_FINGERDOWN: {
            const glm::vec2 p = fingerToScreen(e.tfinger.x, e.tfinger.y);
            if (overlayPress_ && overlayPress_(p)) break;
            ui.pointerDown(kFirstFinger + static_cast<int>(e.tfinger.fingerId), p);
            break;
        }
        case SDL_FINGERMOTION:
            ui.pointerMove(kFirstFinger + static_cast<int>(e.tfinger.fingerId),
                           fingerToScreen(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_FINGERUP:
            ui.pointerUp(kFirstFinger + static_cast<int>(e.tfinger.fingerId), fingerToScreen(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (auto key = keyOf(e.key.keysym.sym)) {
                // Each event on its own, so a tap shorter than a frame counts
                // (the key's repeats change nothing).
                engine::Keyboard::setDown(*key, e.type == SDL_KEYDOWN);
            }
            break;
        case SDL_WINDOWEVENT:
            // A button or key let go while another window has the focus may never be reported
            // here, and would otherwise stay held.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) releaseAll();
            break;
        default: break;
    }
}

void InputRouter::releaseAll() {
    world_.system<engine::UIInput>().releaseAll();
    engine::Keyboard::releaseAll();
}

}  // namespace app
