// The camera behaviours of device quality: the far plane from the stored
// quality level, the per-layer view distances, the tidy rule of their table,
// the layer names and the content check over the shipped scenes.
#include "engine/io/ContentPaths.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "game/quality/ClippingCheck.h"
#include "game/quality/ClippingTidy.h"
#include "game/quality/LayerNames.h"
#include "game/quality/ManualCameraClipping.h"
#include "game/quality/camera_quality_set.h"
#include "../util/util_test_world.h"

#include <numeric>

using namespace gametest;

namespace {

// The prefs store belongs to the fixture, so each test starts with its own one and a level stored
// by one test is not seen by the next.
struct CameraQualityTest : UtilWorld {
    PrefsStore prefs;
    void SetUp() override {
        UtilWorld::SetUp();
        PlayerPrefs::use(&prefs);
    }
    // The global pointer must be let go here, because the store it points to dies with the
    // fixture.
    void TearDown() override { PlayerPrefs::use(nullptr); }

    // The tests switch this object on themselves, after adding components and filling their
    // fields, so that enabling meets a finished set-up.
    Camera& camera(float far = 1000.0f) {
        GameObject& go = dormant("Main Camera");
        auto* cam = go.AddComponent<Camera>();
        cam->farClipPlane = far;
        return *cam;
    }
};

}  // namespace

TEST_F(CameraQualityTest, WithoutAStoredLevelTheFarPlaneBecomes200ThirteenSecondsAfterEnabling) {
    Camera& cam = camera(1000.0f);
    cam.gameObject().AddComponent<camera_quality_set>();  // cam left empty: the camera it sits on
    cam.gameObject().SetActive(true);
    // 12.9 s stops just short of the 13 s delay and the next 0.2 s passes it, so the check does
    // not hang on the exact frame.
    run(12.9);
    EXPECT_EQ(cam.farClipPlane, 1000.0f);
    run(0.2);
    EXPECT_EQ(cam.farClipPlane, 200.0f);
    // The delayed change is a one-off: nothing may still be scheduled once it has run.
    EXPECT_FALSE(cam.gameObject().GetComponent<camera_quality_set>()->IsInvoking());
}

TEST_F(CameraQualityTest, AStoredLevelAppliesAtOnce) {
    struct Case {
        int level;
        float far;
    };
    // The camera starts at 1000, so the rows for 2 and below show a change, while 3 and 7 only
    // show that the plane ends at 1000.
    for (const Case c : {Case{0, 200.0f}, Case{1, 200.0f}, Case{2, 250.0f}, Case{3, 1000.0f}, Case{7, 1000.0f}}) {
        // The level has to be stored before the setter is switched on, since enabling is the
        // moment at which it is read.
        prefs.SetInt("quality_check", c.level);
        Camera& cam = camera(1000.0f);
        GameObject& setter = dormant("setter");
        setter.AddComponent<camera_quality_set>()->cam = &cam;
        cam.gameObject().SetActive(true);
        setter.SetActive(true);
        EXPECT_EQ(cam.farClipPlane, c.far) << "level " << c.level;
        // 14 s goes beyond the 13 s delay of the case without a stored level; if that timer were
        // also started here, a plane of 250 or 1000 would drop to 200.
        run(14.0);
        EXPECT_EQ(cam.farClipPlane, c.far) << "level " << c.level << ": nothing more later";
        // The next round builds a new camera and setter, so the old pair has to go first.
        world.unloadScene();
    }
}

TEST_F(CameraQualityTest, ManualClippingGivesTheCameraItsTableOnTheFirstFrame) {
    Camera& cam = camera();
    auto* clip = cam.gameObject().AddComponent<ManualCameraClipping>();
    ASSERT_EQ(clip->layerClipDistances.size(), 32u) << "made with one entry per layer";
    // Entry i gets 10 times i, so a value landing on the wrong layer would show: layer 12 must
    // read 120 and layer 31 must read 310.
    for (int i = 0; i < 32; ++i) clip->layerClipDistances[static_cast<std::size_t>(i)].clipDistance = 10.0f * i;
    cam.gameObject().SetActive(true);
    EXPECT_EQ(cam.layerCullDistances[12], 0.0f) << "not before the first frame";
    world.step(kDt);
    EXPECT_EQ(cam.layerCullDistances[12], 120.0f);
    EXPECT_EQ(cam.layerCullDistances[31], 310.0f);

    clip->defaultClipDistance = 75.0f;
    // The reset goes through the lookup by name and has to overwrite the 32 different distances
    // set above with the one default.
    ASSERT_TRUE(clip->callOperation("ResetDefaults"));
    for (const auto& e : clip->layerClipDistances) EXPECT_EQ(e.clipDistance, 75.0f);
}

TEST_F(CameraQualityTest, ATableOfTheWrongSizeLeavesTheCameraAloneAndSaysWhy) {
    Camera& cam = camera();
    // 50 differs from the 0 that an untouched camera holds, so both a cleared and a rewritten
    // array would be noticed.
    cam.layerCullDistances.fill(50.0f);
    auto* clip = cam.gameObject().AddComponent<ManualCameraClipping>();
    // One entry short of 32 is enough to have the whole table refused, not just the missing layer.
    clip->layerClipDistances.resize(31);
    cam.gameObject().SetActive(true);
    world.step(kDt);
    EXPECT_EQ(cam.layerCullDistances[0], 50.0f);
    EXPECT_EQ(logLinesWith("layerClipDistances holds 31 entries, expected exactly 32"), 1);
}

namespace {

// An empty text stands for a layer without a name; it may occur many times without counting as a
// duplicate. The tests below rely on Roads being 8, Trees being 9 and layer 3 being unnamed.
LayerNames testLayers() {
    std::vector<std::string> faults;
    LayerNames names = LayerNames::fromText(
        R"({"layers": ["Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI", "", "",
                       "Roads", "Trees", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
                       "", "", "", ""]})",
        "layers.json", faults);
    EXPECT_TRUE(faults.empty());
    return names;
}

// Default and old default start out equal, so the rule for a changed default stays quiet unless a
// test sets them apart. The near and far planes keep the values ClippingTable gives them.
ClippingTable table(float value) {
    ClippingTable t;
    t.entries.assign(32, LayerClipDistance{"", value});
    t.defaultClipDistance = t.oldDefaultClipDistance = value;
    return t;
}

}  // namespace

TEST(ClippingTidy, NamesEntriesAfterTheirLayers) {
    const ClippingTable tidy = tidyClippingTable(table(100.0f), testLayers());
    EXPECT_EQ(tidy.entries[0].layerName, "Default");
    EXPECT_EQ(tidy.entries[3].layerName, "Layer Not Defined");
    EXPECT_EQ(tidy.entries[9].layerName, "Trees");
    EXPECT_EQ(tidy.entries[31].layerName, "Layer Not Defined");
}

TEST(ClippingTidy, TheRulesInTurn) {
    const LayerNames layers = testLayers();
    {
        SCOPED_TRACE("a new default replaces the entries still at the old one");
        // Entry 0 still holds the old default of 100 and moves to 300; entry 9 was set to 40 and
        // is kept. The old default then catches up to 300, so a second pass finds nothing to
        // replace.
        ClippingTable t = table(100.0f);
        t.entries[9].clipDistance = 40.0f;
        t.defaultClipDistance = 300.0f;
        const ClippingTable tidy = tidyClippingTable(t, layers);
        EXPECT_EQ(tidy.entries[0].clipDistance, 300.0f);
        EXPECT_EQ(tidy.entries[9].clipDistance, 40.0f);
        EXPECT_EQ(tidy.oldDefaultClipDistance, 300.0f);
    }
    {
        SCOPED_TRACE("the far plane becomes the largest entry; zeros take the default");
        ClippingTable t = table(0.0f);
        t.defaultClipDistance = t.oldDefaultClipDistance = 150.0f;
        // 500 is the only distance above 0, so it becomes the largest entry and pulls the far
        // plane down from 1000; the zeros are filled with 150, which does not count towards that
        // maximum because it is smaller.
        t.entries[8].clipDistance = 500.0f;
        t.farClipPlane = 1000.0f;
        const ClippingTable tidy = tidyClippingTable(t, layers);
        EXPECT_EQ(tidy.farClipPlane, 500.0f);
        EXPECT_EQ(tidy.furthestClipDistance, 500.0f);
        EXPECT_EQ(tidy.entries[0].clipDistance, 150.0f);
        EXPECT_EQ(tidy.entries[8].clipDistance, 500.0f);
    }
    // Both values lie below the near plane of 0.3, so neither can set the far plane and 800 stays.
    // Only entries of exactly 0 are filled in: an entry of 0.2 keeps its 0.2 although the other 31
    // become 800.
    for (float largest : {0.0f, 0.2f}) {
        SCOPED_TRACE("a largest entry of 0 or nearer than the near plane: default and furthest take the far plane");
        ClippingTable t = table(0.0f);
        t.entries[4].clipDistance = largest;
        t.nearClipPlane = 0.3f;
        t.farClipPlane = 800.0f;
        const ClippingTable tidy = tidyClippingTable(t, layers);
        EXPECT_EQ(tidy.farClipPlane, 800.0f);
        EXPECT_EQ(tidy.defaultClipDistance, 800.0f);
        EXPECT_EQ(tidy.furthestClipDistance, 800.0f);
        EXPECT_EQ(tidy.entries[0].clipDistance, 800.0f);
        EXPECT_EQ(tidy.entries[4].clipDistance, largest == 0.0f ? 800.0f : largest);
    }
}

TEST(ClippingTidy, ATidyTableHasNoChangesAndAnUntidyOneNamesEach) {
    const LayerNames layers = testLayers();
    // Starting from zeros, the table takes its distances from the far plane; the messages expected
    // below show that this is 1000.
    ClippingTable tidy = tidyClippingTable(table(0.0f), layers);
    EXPECT_TRUE(clippingTableChanges(tidy, layers).empty());
    EXPECT_TRUE(clippingTableChanges(tidyClippingTable(tidy, layers), layers).empty()) << "tidying twice is tidying once";

    ClippingTable untidy = tidy;
    untidy.entries[8].layerName = "Streets";
    untidy.entries[9].clipDistance = 0.0f;
    untidy.farClipPlane = 2000.0f;
    // The order is part of the check: first the camera's plane, then the entries by index. The
    // plane of 2000 falls to the largest entry, 1000, and the zero in entry 9 takes the default,
    // also 1000.
    EXPECT_EQ(clippingTableChanges(untidy, layers),
              (std::vector<std::string>{"the camera's farClipPlane 2000 would become 1000",
                                        "layerClipDistances[8]: layerName \"Streets\" would become \"Roads\"",
                                        "layerClipDistances[9]: clipDistance 0 would become 1000"}));

    untidy = tidy;
    untidy.entries.pop_back();
    // Only the first message is compared, so the size must be reported ahead of anything else.
    EXPECT_EQ(clippingTableChanges(untidy, layers).front(), "layerClipDistances holds 31 entries, expected exactly 32");
}

TEST(LayerNames, TheShippedTableNamesTheEngineLayersAndTheGamesOwn) {
    std::vector<std::string> faults;
    const LayerNames layers = LayerNames::shipped(ContentPaths::root(), faults);
    // The message is only built when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(faults.empty()) << faults.front();
    const std::pair<int, const char*> fixed[] = {{0, "Default"}, {1, "TransparentFX"}, {2, "Ignore Raycast"},
                                                 {4, "Water"},   {5, "UI"},            {8, "Roads"}};
    for (const auto& [layer, name] : fixed) EXPECT_EQ(layers.name(layer), name);
    EXPECT_EQ(layers.layer("Vehicles"), 11);
    // An unknown name gives -1. An unnamed layer and an index just past the last one, 31, both
    // give an empty name instead of an error.
    EXPECT_EQ(layers.layer("Nope"), -1);
    EXPECT_EQ(layers.name(3), "");
    EXPECT_EQ(layers.name(32), "");
}

TEST(LayerNames, ABrokenTableIsReportedEntryByEntry) {
    std::vector<std::string> faults;
    // Three faults sit in one table, and each must be listed: checking goes on after the wrong
    // count and after the entry that is not a text.
    LayerNames::fromText(R"({"layers": ["Default", "UI", 7, "UI"]})", "layers.json", faults);
    EXPECT_EQ(faults, (std::vector<std::string>{"layers.json: layers: 4 names, expected exactly 32",
                                                "layers.json: layers[2]: expected a text, got 7",
                                                "layers.json: layers[3]: the name \"UI\" is used twice"}));
    faults.clear();
    // With an array at the top there is no layers list to go through, so a single fault is
    // expected and no follow-up ones.
    LayerNames::fromText("[1, 2]", "layers.json", faults);
    EXPECT_EQ(faults.size(), 1u);
}

TEST(ShippedContent, EveryCameraClippingTableOfTheScenesIsTidy) {
    const auto faults = checkShippedClippingTables(ContentPaths::root());
    // The faults are joined so that a failing run lists them together.
    std::string all;
    for (const auto& f : faults) all += f + "\n";
    EXPECT_TRUE(faults.empty()) << all;
}

TEST_F(CameraQualityTest, TheClippingCheckReportsAnUntidyTableAndOneWithoutCamera) {
    GameObject& cam = world.createObject("Cam");
    cam.AddComponent<Camera>()->farClipPlane = 1000.0f;
    cam.AddComponent<ManualCameraClipping>();  // fresh: no names, all 0
    GameObject& lone = world.createObject("Lone");
    lone.AddComponent<ManualCameraClipping>();
    // The order of the objects decides the order of the faults: Cam comes first with its default
    // of 0 replaced by the far plane of 1000, and Lone, which has no camera to compare with, comes
    // last.
    const auto faults = checkClippingTables("scenes/x.json", {&cam, &lone}, testLayers());
    ASSERT_FALSE(faults.empty());
    EXPECT_EQ(faults.front(), "scenes/x.json: Cam: ManualCameraClipping: defaultClipDistance 0 would become 1000");
    EXPECT_EQ(faults.back(), "scenes/x.json: Lone: ManualCameraClipping: no Camera on the object");
}
