// Mipmap chains made on the CPU: level sizes down to 1 x 1 (or the cap) and
// the 2 x 2 averages, odd edges included.
#include "app/render/MipChain.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(MipChain, EachLevelHalvesTheOneAboveDownToOnePixel) {
    struct Case {
        int w, h, channels, cap;
        std::vector<std::pair<int, int>> sizes;
    };
    const std::vector<Case> cases = {
        {8, 8, 4, 1000, {{4, 4}, {2, 2}, {1, 1}}},
        {16, 4, 1, 1000, {{8, 2}, {4, 1}, {2, 1}, {1, 1}}},
        {5, 3, 3, 1000, {{2, 1}, {1, 1}}},
        {1, 1, 4, 1000, {}},
        {64, 64, 1, 2, {{32, 32}, {16, 16}}},
    };
    for (const Case& c : cases) {
        const std::vector<std::uint8_t> px(static_cast<std::size_t>(c.w * c.h * c.channels), 7);
        const auto levels = app::mipChain(c.w, c.h, c.channels, px.data(), c.cap);
        ASSERT_EQ(levels.size(), c.sizes.size()) << c.w << "x" << c.h;
        for (std::size_t i = 0; i < levels.size(); ++i) {
            EXPECT_EQ(levels[i].width, c.sizes[i].first);
            EXPECT_EQ(levels[i].height, c.sizes[i].second);
            ASSERT_EQ(levels[i].pixels.size(), static_cast<std::size_t>(levels[i].width * levels[i].height * c.channels));
            for (std::uint8_t v : levels[i].pixels) ASSERT_EQ(v, 7) << "a flat picture stays flat";
        }
    }
    EXPECT_TRUE(app::mipChain(0, 4, 4, nullptr).empty());
}

TEST(MipChain, PixelsAreTheRoundedAverageOfTheirFourAndChannelsStayApart) {
    // 2 x 2 RGBA: the red channels 0, 10, 20, 31 average to 15.25 -> 15;
    // alpha 255 stays 255.
    const std::vector<std::uint8_t> px = {0, 100, 0, 255, 10, 100, 0, 255, 20, 100, 0, 255, 31, 100, 3, 255};
    const auto levels = app::mipChain(2, 2, 4, px.data());
    ASSERT_EQ(levels.size(), 1u);
    EXPECT_EQ(levels[0].pixels, (std::vector<std::uint8_t>{15, 100, 1, 255}));
    // A 3-wide row: the odd last column is not mixed with one past the edge.
    const std::vector<std::uint8_t> row = {0, 40, 200};
    const auto r = app::mipChain(3, 1, 1, row.data());
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].pixels, (std::vector<std::uint8_t>{20}));
}

}  // namespace
