// Images' fill amount and texts' rich-text runs.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/platform/Log.h"
#include "engine/reflect/LoadContext.h"
#include "engine/ui/RichText.h"
#include "ui_test_scene.h"

using namespace engine;
using namespace uitest;

// Checks Image and Text directly on objects in a fresh World, with no canvas and nothing drawn.
// The fill tests follow one number from the setter, through a value loaded by reflection, to the
// part of the rectangle that is left to draw. The rich-text tests first feed parseRichText a table
// of strings, then check that a Text component gets the same kind of result from its own string
// and switches.
TEST(ImageFill, StaysWithinZeroAndOneHoweverItIsSet) {
    World world;
    Image& img = *world.createObject("Bar").AddComponent<Image>();
    // NaN has a row of its own because every ordered comparison with it is false, so a clamp
    // written with two comparisons could let it through; it has to end at 0.
    const std::pair<float, float> cases[] = {
        {-1.0f, 0.0f}, {0.25f, 0.25f}, {7.0f, 1.0f}, {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
    for (auto [given, kept] : cases) {
        img.setFillAmount(given);
        EXPECT_EQ(img.fillAmount(), kept) << given;
    }
    // A bar filled in steps lands on exactly 1, so "full" can be tested with ==.
    img.setFillAmount(0.0f);
    // The steps run 0.3, 0.6, 0.9, and the fourth would give 1.2, which the clamp turns into 1.
    for (int i = 0; i < 4; ++i) img.setFillAmount(img.fillAmount() + 0.3f);
    EXPECT_EQ(img.fillAmount(), 1.0f);
}

TEST(ImageFill, AnOutOfRangeSceneValueIsClampedWithOneLogLine) {
    World world;
    GameObject& go = world.createObject("Bar");
    // The object stays inactive while the field is loaded, so that the activation below is the
    // step that meets the bad value.
    go.SetActive(false);
    Image& img = *go.AddComponent<Image>();
    const FieldInfo* field = nullptr;
    for (const FieldInfo* f : typeInfoOf<Image>().allFields())
        if (f->name == "fillAmount") field = f;
    ASSERT_NE(field, nullptr);
    SimpleLoadContext ctx;
    // The loader takes 7 without an error; the range is enforced later, on activation.
    ASSERT_TRUE(field->load(static_cast<Component*>(&img), nlohmann::json(7), ctx));
    EXPECT_TRUE(ctx.errors.empty()) << "not a load fault";

    // Clearing here makes the count of one line below cover the activation alone.
    Log::clear();
    go.SetActive(true);
    EXPECT_EQ(img.fillAmount(), 1.0f);
    ASSERT_EQ(Log::lines().size(), 1u);
    EXPECT_TRUE(Log::contains("fillAmount 7 is outside 0..1"));
    EXPECT_TRUE(Log::contains("Bar"));
}

TEST(ImageFill, HorizontalAndVerticalFillsCoverPartOfTheRect) {
    World world;
    Image& img = *world.createObject("Bar").AddComponent<Image>();
    const UIRect r{{100, 50}, {300, 150}};
    EXPECT_EQ(img.filledRect(r).max.x, 300) << "a simple image is whole";
    img.type = ImageType::Filled;
    img.setFillAmount(0.25f);
    // The rectangle is 200 wide, so a quarter ends at 100 + 50 = 150; from the right it starts at
    // 300 - 50 = 250. It is 100 high, so the vertical quarter ends at 50 + 25 = 75.
    EXPECT_EQ(img.filledRect(r).max.x, 150);
    img.fillOrigin = 1;
    EXPECT_EQ(img.filledRect(r).min.x, 250) << "filled from the right";
    img.fillMethod = FillMethod::Vertical;
    img.fillOrigin = 0;
    EXPECT_EQ(img.filledRect(r).max.y, 75);
}

TEST(RichText, SizeTagsAndOthersBecomeRuns) {
    struct Run {
        std::string text;
        int size;
        bool bold;
    };
    struct Case {
        const char* source;
        std::vector<Run> runs;
        const char* plain;
    };
    // A size of 0 means that no size tag applies to the run. Tags that cannot be read or have no
    // partner stay in the text as written, while an opening tag left unclosed applies to the end.
    const Case cases[] = {
        {"<size=65>42%</size>", {{"42%", 65, false}}, "42%"},
        {"a<size=20>b</size>c", {{"a", 0, false}, {"b", 20, false}, {"c", 0, false}}, "abc"},
        {"<size=30>x<b>y</b></size>", {{"x", 30, false}, {"y", 30, true}}, "xy"},
        {"<size=30>left open", {{"left open", 30, false}}, "left open"},
        {"<size=abc>no</size>", {{"<size=abc>no</size>", 0, false}}, "<size=abc>no</size>"},
        {"1 < 2 </b> 3", {{"1 < 2 </b> 3", 0, false}}, "1 < 2 </b> 3"},
        {"<b>x</size>y</b>", {{"x</size>y", 0, true}}, "x</size>y"},
        {"", {}, ""},
    };
    for (const Case& c : cases) {
        const std::vector<TextRun> runs = parseRichText(c.source);
        // This has to stop the test on a mismatch, since the loop below uses one index for both
        // lists.
        ASSERT_EQ(runs.size(), c.runs.size()) << c.source;
        for (std::size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].text, c.runs[i].text) << c.source;
            EXPECT_EQ(runs[i].size, c.runs[i].size) << c.source;
            EXPECT_EQ(runs[i].bold, c.runs[i].bold) << c.source;
        }
        EXPECT_EQ(plainText(runs), c.plain) << c.source;
    }
    const auto coloured = parseRichText("<color=#ff0000>red</color>");
    ASSERT_EQ(coloured.size(), 1u);
    EXPECT_TRUE(coloured[0].hasColor);
    EXPECT_EQ(coloured[0].color, glm::vec4(1, 0, 0, 1));
}

TEST(RichText, ATextFollowsItsStringAndCanShowTagsAsWritten) {
    World world;
    Text& t = *world.createObject("Loading").AddComponent<Text>();
    t.text = "<size=65>50%</size>";
    EXPECT_EQ(t.plainText(), "50%");
    // The first string has already been read at this point, so a result kept from it would show up
    // as 50%.
    t.text = "<size=65>100%</size>";
    EXPECT_EQ(t.plainText(), "100%") << "a new string is parsed again";
    EXPECT_EQ(t.runs().front().size, 65);
    t.richText = false;
    EXPECT_EQ(t.plainText(), "<size=65>100%</size>");
    t.alignment = TextAnchor::LowerRight;
    EXPECT_EQ(t.alignRow(), 2);
    EXPECT_EQ(t.alignColumn(), 2);
}
