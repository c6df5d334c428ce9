#pragma once
// The game's own dice: tips, random panels and other small choices of play.
// Windowed runs start from a fresh seed; headless runs seed it with a fixed
// value so every run is exactly repeatable, on every standard library: the
// generator is the standard's fixed Mersenne twister and the ranges are drawn
// by our own code.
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
    // A whole number from 0 to bound - 1, each equally likely (0 when bound <= 1).
    static std::uint32_t below(std::uint32_t bound);
};

}  // namespace engine
