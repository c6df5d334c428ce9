#include "engine/core/Random.h"

#include <random>

namespace engine {

namespace {
// std::mt19937's sequence is fixed by the standard; its distributions are
// not, so the range is drawn here by rejection (every library gives the
// same numbers from the same seed).
std::mt19937& generator() {
    static std::mt19937 g{std::random_device{}()};
    return g;
}
}  // namespace

void Random::seed(std::uint32_t value) { generator().seed(value); }

void Random::seedFromDevice() { generator().seed(std::random_device{}()); }

std::uint32_t Random::below(std::uint32_t bound) {
    if (bound <= 1) return 0;
    // The largest multiple of bound that fits: draws at or above it are
    // thrown away so every value has the same chance.
    const std::uint64_t span = std::uint64_t{1} << 32;
    const std::uint64_t limit = span - span % bound;
    for (;;) {
        const std::uint64_t draw = generator()();
        if (draw < limit) return static_cast<std::uint32_t>(draw % bound);
    }
}

int Random::range(int lo, int hi) {
    if (hi <= lo + 1) return lo;
    const auto width = static_cast<std::uint32_t>(static_cast<std::int64_t>(hi) - static_cast<std::int64_t>(lo));
    return static_cast<int>(static_cast<std::int64_t>(lo) + below(width));
}

bool Random::coin() { return range(0, 2) == 1; }

}  // namespace engine
