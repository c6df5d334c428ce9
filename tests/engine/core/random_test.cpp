// The game's dice give the same numbers from the same seed on every
// standard library: the standard fixes the Mersenne twister's sequence, and
// the ranges are drawn by our own code from it.
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <vector>

using engine::Random;

TEST(Random, TheSameSeedGivesTheSameNumbersEverywhere) {
    // From the twister's first outputs for seed 1 (1791095845, 4282876139, ...).
    struct Case {
        int lo, hi;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {0, 6, {1, 5, 0, 2, 1, 1, 5, 5}},
        {-5, 5, {0, 4, -1, 3, -2, -2, -4, -4}},
    };
    for (const Case& c : cases) {
        Random::seed(1);
        std::vector<int> got;
        for (std::size_t i = 0; i < c.expected.size(); ++i) got.push_back(Random::range(c.lo, c.hi));
        EXPECT_EQ(got, c.expected) << c.lo << " to " << c.hi;
    }
}

TEST(Random, RangesStayInsideAndComeOutEvenly) {
    Random::seed(7);
    std::array<int, 7> seen{};
    const int draws = 70000;
    for (int i = 0; i < draws; ++i) {
        const int v = Random::range(3, 10);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 10);
        ++seen[static_cast<std::size_t>(v - 3)];
    }
    for (int n : seen) EXPECT_NEAR(n, draws / 7, 400);
    // An empty or single range gives its low end without drawing.
    EXPECT_EQ(Random::range(4, 4), 4);
    EXPECT_EQ(Random::range(4, 2), 4);
    EXPECT_EQ(Random::below(0), 0u);
    // The widest range an int allows.
    const int wide = Random::range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    EXPECT_LT(wide, std::numeric_limits<int>::max());
}
