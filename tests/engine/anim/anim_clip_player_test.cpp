// The clip player: replacing, stopping, per-clip speed, clips that end or
// loop, and clip events calling operations by name.
#include "engine/anim/Animation.h"
#include "engine/anim/ClipTable.h"
#include "engine/anim/Pose.h"
#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "engine/reflect/Reflect.h"
#include "../../support/scoped_content_root.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Drives an Animation component through a World in small time steps and checks which clip plays,
// where its time stands, what pose results and which operations its events call. The fixture
// writes a clip table and a pose table that share clip names, reloads both, then hands out objects
// that carry a player. Tests step the world and read back the player, the listening components and
// the log, which is cleared before each test. The parser test needs no world and feeds JSON
// straight to ClipTable.
constexpr double kDt = 1.0 / 60.0;

// The animal's behaviours that authored clip events call.
class Roarer : public Behaviour {
public:
    std::vector<std::string> heard;
    // The frame number makes each entry's text differ from run to run, so the tests count these
    // entries instead of comparing them.
    void Roar() { heard.push_back("Roar@" + std::to_string(Time::frameCount())); }
    void Say(const std::string& what) { heard.push_back("Say:" + what); }
    // Changes the clip from inside an event, while the player is still handling the clip that
    // raised it.
    void PlayNext() { gameObject().GetComponent<Animation>()->Play("Walk"); }
};
HR_REGISTER_TYPE(Roarer, [](auto& t) {
    t.op("Roar", &Roarer::Roar);
    t.op("Say", &Roarer::Say);
    t.op("PlayNext", &Roarer::PlayNext);
});

class Listener : public Behaviour {
public:
    int roars = 0;
    void Roar() { ++roars; }
};
HR_REGISTER_TYPE(Listener, [](auto& t) { t.op("Roar", &Listener::Roar); });

struct ClipPlayerTest : ::testing::Test {
    // Declared before the world, so it is destroyed after it and the content files outlive every
    // object that might use them.
    ScopedContentRoot content;
    World world;
    void SetUp() override {
        // Attack has events at exactly 0 and at exactly its length, and Pounce has one that
        // switches clips before a later one is due. The tests below depend on these times.
        content.write("animation/clips.json", R"({
            "Walk":   {"length": 1.0, "loop": true},
            "Run":    {"length": 0.5, "loop": true, "events": [{"time": 0.25, "operation": "Roar"}]},
            "Attack": {"length": 0.5, "events": [{"time": 0.0, "operation": "Say", "argument": "start"},
                                                {"time": 0.5, "operation": "Say", "argument": "end"}]},
            "Death":  {"length": 1.0, "hold": true},
            "Pounce": {"length": 0.3, "events": [{"time": 0.1, "operation": "PlayNext"},
                                                {"time": 0.2, "operation": "Roar"}]}
        })");
        // An ease of 0 lets a pose be reached in a single step, so the tests can compare it
        // without waiting for a blend.
        content.write("animation/poses.json", R"({
            "Walk": {"legs": 20, "rate": 1, "ease": 0}, "Run": {"tilt": 10, "ease": 0},
            "Attack": {"arms": 100, "ease": 0}, "Death": {"lying": true, "ease": 0}, "Pounce": {"ease": 0}
        })");
        // Both tables must be reloaded after the files are written, or the tests would run against
        // whatever was loaded before.
        ClipTable::reload();
        PoseTable::reload();
        Log::clear();
    }
    Animation& playerOn(const std::string& name, const std::string& defaultClip = "") {
        GameObject& go = world.createObject(name);
        // The object is inactive while the player is added and given its clip, because activation
        // is what starts the default clip. The name has to be in place by then.
        go.SetActive(false);
        auto* a = go.AddComponent<Animation>();
        a->clip = defaultClip;
        go.SetActive(true);
        return *a;
    }
};

}  // namespace

TEST_F(ClipPlayerTest, PlayingAClipReplacesTheOneThatPlaysAndStopEndsIt) {
    Animation& tiger = playerOn("Tiger", "Walk");
    EXPECT_TRUE(tiger.IsPlaying("Walk")) << "the default clip plays by itself";
    // 30 frames of 1/60 s bring the clip to 0.5 s. A restart by the next call would show as 0.
    world.runFrames(30, kDt);
    tiger.Play("Walk");
    EXPECT_NEAR(tiger.time(), 0.5f, 1e-4f) << "playing the clip that plays lets it go on";

    tiger.Play("Run");
    EXPECT_TRUE(tiger.IsPlaying("Run"));
    EXPECT_FALSE(tiger.IsPlaying("Walk"));
    EXPECT_EQ(tiger.time(), 0.0f);
    world.step(kDt);
    EXPECT_FLOAT_EQ(tiger.pose().bodyTilt, 10.0f);

    tiger.Stop();
    EXPECT_FALSE(tiger.isPlaying());
    world.runFrames(30, kDt);
    EXPECT_EQ(tiger.pose(), Pose{}) << "a stopped player eases back to neutral";

    tiger.Play("Leap");
    // Asked for twice so that the count below proves the message is logged once per unknown name,
    // not once per call.
    tiger.Play("Leap");
    EXPECT_FALSE(tiger.isPlaying()) << "an unknown clip is ignored";
    EXPECT_EQ(Log::count("no clip \"Leap\""),
              1);
}

TEST_F(ClipPlayerTest, AClipEndsAfterItsLengthAtItsOwnSpeedUnlessItLoops) {
    Animation& gazelle = playerOn("Gazelle");
    gazelle.setSpeed("Attack", 0.5f);
    EXPECT_FLOAT_EQ(gazelle.speed("Attack"), 0.5f);
    EXPECT_FLOAT_EQ(gazelle.speed("Walk"), 1.0f);
    gazelle.Play("Attack");
    // At half speed 59 frames advance the clip by 59/120, about 0.49 s, just short of its 0.5 s.
    // Two more frames reach about 0.51 s, which leaves room for rounding on both sides.
    world.runFrames(59, kDt);
    EXPECT_TRUE(gazelle.IsPlaying("Attack")) << "0.5 s at half speed lasts a second";
    world.runFrames(2, kDt);
    EXPECT_FALSE(gazelle.isPlaying());
    EXPECT_EQ(gazelle.currentClip(), "Attack");
    world.runFrames(20, kDt);
    EXPECT_EQ(gazelle.pose(), Pose{}) << "an ended clip that does not hold goes back to neutral";

    gazelle.Play("Walk");
    // 150 frames are 2.5 s, so the one-second loop wraps twice and stands at 0.5 s. The half speed
    // set for Attack must not carry over to Walk.
    world.runFrames(150, kDt);
    EXPECT_TRUE(gazelle.IsPlaying("Walk"));
    EXPECT_NEAR(gazelle.time(), 0.5f, 1e-3f) << "a loop wraps around its length";

    gazelle.Play("Death");
    world.runFrames(120, kDt);
    EXPECT_FALSE(gazelle.isPlaying());
    EXPECT_TRUE(gazelle.pose().lying) << "a held clip keeps its last pose";
}

TEST_F(ClipPlayerTest, ClipEventsCallTheOperationOnEveryComponentThatHasIt) {
    Animation& lion = playerOn("Lion");
    auto* roarer = lion.gameObject().AddComponent<Roarer>();
    auto* listener = lion.gameObject().AddComponent<Listener>();
    lion.events.push_back(ClipEvent{"Walk", 0.5f, "Say", "half way"});

    // Events at the very start and at the very end of a clip both fire.
    lion.Play("Attack");
    world.runFrames(40, kDt);
    EXPECT_EQ(roarer->heard, (std::vector<std::string>{"Say:start", "Say:end"}));

    // A looping clip fires its event once per cycle, here every 0.5 s.
    roarer->heard.clear();
    lion.Play("Run");
    // One second covers two cycles of Run, whose event at 0.25 s falls due at 0.25 s and 0.75 s.
    world.runFrames(60, kDt);
    EXPECT_EQ(roarer->heard.size(), 2u);
    EXPECT_EQ(listener->roars, 2) << "every component with the operation is called";

    // The player's own events.
    roarer->heard.clear();
    lion.Play("Walk");
    world.runFrames(31, kDt);
    EXPECT_EQ(roarer->heard, (std::vector<std::string>{"Say:half way"}));

    // An event that plays another clip ends the events of the clip it left,
    // even those due in the same (long) frame.
    roarer->heard.clear();
    listener->roars = 0;
    lion.Play("Pounce");
    // One step of 0.25 s passes both Pounce events. PlayNext at 0.1 s switches to Walk, so the
    // Roar at 0.2 s must be dropped.
    world.step(0.25);
    EXPECT_TRUE(lion.IsPlaying("Walk"));
    EXPECT_EQ(listener->roars, 0);

    // An operation that no component has is ignored with one line.
    lion.events.push_back(ClipEvent{"Run", 0.1f, "Growl", ""});
    lion.Play("Run");
    // 1.5 s is three cycles, so the event falls due at 0.1, 0.6 and 1.1 s, yet only one line may
    // be logged.
    world.runFrames(90, kDt);
    EXPECT_EQ(Log::count("event \"Growl\""),
              1);
}

TEST_F(ClipPlayerTest, DeactivatingStopsAndReactivatingPlaysTheDefaultClipAgain) {
    Animation& dog = playerOn("Dog", "Run");
    world.runFrames(10, kDt);
    dog.gameObject().SetActive(false);
    EXPECT_FALSE(dog.isPlaying());
    dog.gameObject().SetActive(true);
    EXPECT_TRUE(dog.IsPlaying("Run"));
    EXPECT_EQ(dog.time(), 0.0f);
}

TEST(ClipTableParse, FaultyClipsAreLeftOutWithAMessage) {
    struct Case {
        const char* clip;
        const char* fault;
    };
    const Case cases[] = {
        {R"({"length": 0})", "\"length\" must be a number of seconds above 0"},
        {R"({"length": 1, "lopp": true})", "unknown key \"lopp\""},
        {R"({"length": 1, "events": [{"time": 0.5}]})", "event 0: needs an \"operation\" name"},
        {R"({"length": 1, "events": [{"time": 2, "operation": "X"}]})", "event \"X\" at 2 s lies past the clip's length"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> errors;
        const ClipTable t =
            ClipTable::parse(nlohmann::json::parse(std::string(R"({"Bad": )") + c.clip + "}"), "clips.json", errors);
        EXPECT_EQ(t.find("Bad"), nullptr) << c.clip;
        // Exactly one message per case shows that a single fault is not reported twice, and the
        // assert guards the access to errors[0] below.
        ASSERT_EQ(errors.size(), 1u) << c.clip;
        EXPECT_NE(errors[0].find(std::string("clips.json: clip \"Bad\": ") + c.fault), std::string::npos) << errors[0];
    }
}
