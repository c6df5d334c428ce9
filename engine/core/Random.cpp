/*
 * One shared Mersenne Twister serves all draws, so a fixed seed repeats their sequence.
 */
#include "engine/core/Random.h"

#include <random>

namespace engine {

namespace {
std::mt19937& generator() {
    static std::mt19937 g{std::random_device{}()};
    return g;
}
}  // namespace

void Random::seed(std::uint32_t value) { generator().seed(value); }

void Random::seedFromDevice() { generator().seed(std::random_device{}()); }

int Random::range(int lo, int hi) {
    if (hi <= lo + 1) return lo;
    // The distribution includes both ends, hence hi - 1: range(2, 5) gives 2, 3 or 4.
    return std::uniform_int_distribution<int>(lo, hi - 1)(generator());
}

bool Random::coin() { return range(0, 2) == 1; }

}  // namespace engine
