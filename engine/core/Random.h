#pragma once
// The game's own dice: tips, random panels and other small choices of play.
// Windowed runs start from a fresh seed; headless runs seed it with a fixed
// value so every run is exactly repeatable.
#include <cstdint>

namespace engine {

class Random {
public:
    static void seed(std::uint32_t value);
    static void seedFromDevice();
    // A whole number from lo to hi - 1 (lo when hi <= lo).
    static int range(int lo, int hi);
    // Even chance of true and false.
    static bool coin();
};

}  // namespace engine
