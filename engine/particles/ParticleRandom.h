#pragma once
// The random numbers of a particle system: a small PCG generator with its own
// float conversion, so a seed gives the same particles on every machine and
// every run.
#include <cstdint>

namespace engine {

class ParticleRandom {
public:
    explicit ParticleRandom(std::uint64_t seed = 1) { reseed(seed); }

    void reseed(std::uint64_t seed) {
        state_ = 0;
        next();
        state_ += seed * 0x9E3779B97F4A7C15ull + 0x6A09E667F3BCC909ull;
        next();
    }

    std::uint32_t next() {
        const std::uint64_t old = state_;
        state_ = old * 6364136223846793005ull + 1442695040888963407ull;
        const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
        const auto rot = static_cast<std::uint32_t>(old >> 59u);
        return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
    }

    // In [0, 1).
    float unit() { return static_cast<float>(next() >> 8) * (1.0f / 16777216.0f); }
    // In [a, b).
    float range(float a, float b) { return a + (b - a) * unit(); }

private:
    std::uint64_t state_ = 0;
};

}  // namespace engine
