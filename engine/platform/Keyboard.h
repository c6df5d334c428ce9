#pragma once
// The keys the game reads (WASD and arrows for moving and steering, and a few
// action keys). The window sets them; packages read them; scripted runs and
// tests may set them too.
#include <array>
#include <cstdint>

namespace engine {

enum class Key : std::uint8_t {
    W, A, S, D, Up, Down, Left, Right, Space, LeftShift, LeftCtrl, Escape, Enter, Q, E, R, F, Count
};

class Keyboard {
public:
    static bool isDown(Key key) { return state()[static_cast<std::size_t>(key)]; }
    static void setDown(Key key, bool down) { state()[static_cast<std::size_t>(key)] = down; }
    static void releaseAll() { state().fill(false); }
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
    static std::array<bool, static_cast<std::size_t>(Key::Count)>& state() {
        static std::array<bool, static_cast<std::size_t>(Key::Count)> keys{};
        return keys;
    }
};

}  // namespace engine
