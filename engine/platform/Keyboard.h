#pragma once
// The keys the game reads (WASD and arrows for moving and steering, and a few
// action keys). The window sets them from its key events; packages read them;
// scripted runs and tests may set them too.
//
// A key pressed and let go between two frames still counts: it reads as down
// for the frame after (isDown), and every press raises its press count, which
// a reader of taps compares with the count it saw last (ButtonKey). The world
// calls endFrame() at the end of each frame.
#include <array>
#include <cstdint>

namespace engine {

enum class Key : std::uint8_t {
    W, A, S, D, Up, Down, Left, Right, Space, LeftShift, LeftCtrl, Escape, Enter, Q, E, R, F, Count
};

class Keyboard {
public:
    static bool isDown(Key key) { return state()[index(key)] || tapped()[index(key)]; }
    static void setDown(Key key, bool down) {
        const std::size_t i = index(key);
        if (down && !state()[i]) {
            ++presses()[i];
            tapped()[i] = true;
        }
        state()[i] = down;
    }
    static void releaseAll() {
        state().fill(false);
        tapped().fill(false);
    }
    // Presses of the key so far (it only grows).
    static std::uint32_t pressCount(Key key) { return presses()[index(key)]; }
    // A frame has read the keys: taps already let go stop reading as down.
    static void endFrame() { tapped().fill(false); }
    // -1, 0 or +1 from a pair of keys (either of two pairs).
    static float axis(Key negative, Key positive, Key negative2, Key positive2) {
        const float n = (isDown(negative) || isDown(negative2)) ? 1.0f : 0.0f;
        const float p = (isDown(positive) || isDown(positive2)) ? 1.0f : 0.0f;
        return p - n;
    }
    // WASD / arrows: x is right, y is forward.
    static float horizontal() { return axis(Key::A, Key::D, Key::Left, Key::Right); }
    static float vertical() { return axis(Key::S, Key::W, Key::Down, Key::Up); }

private:
    static constexpr std::size_t kKeys = static_cast<std::size_t>(Key::Count);
    static std::size_t index(Key key) { return static_cast<std::size_t>(key); }
    static std::array<bool, kKeys>& state() {
        static std::array<bool, kKeys> keys{};
        return keys;
    }
    // Pressed since the last endFrame().
    static std::array<bool, kKeys>& tapped() {
        static std::array<bool, kKeys> keys{};
        return keys;
    }
    static std::array<std::uint32_t, kKeys>& presses() {
        static std::array<std::uint32_t, kKeys> counts{};
        return counts;
    }
};

}  // namespace engine
