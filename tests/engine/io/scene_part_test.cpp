// Scene parts: a placeholder in a scene file whose children come from a file
// of their own, built in at run time. References into the part wait for it,
// references out of it reach the whole scene, a broken part file is refused
// on its own, and what waits belongs to the loaded scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/io/ContentPaths.h"
#include "engine/io/ScenePart.h"
#include "engine/io/SceneFile.h"
#include "engine/platform/Log.h"
#include "engine/reflect/Reflect.h"
#include "engine/scenes/SceneManager.h"
#include "../../support/test_temp_dir.h"

using namespace engine;

namespace {

// Filled by every PartProbe in the order its callbacks run. It outlives a single test, so SetUp
// empties it, and a test clears it again after loading a scene to see only the calls made by a
// part.
std::vector<std::string> calls;

// Carries one reference of each shape that may have to wait: an object, a transform, a list whose
// entries resolve at different times, a path out of the part and a path that finds nothing. The
// label tells probes apart in the call log.
class PartProbe : public Behaviour {
public:
    std::string label = "probe";
    Handle<GameObject> site;
    Handle<Transform> spot;
    std::vector<Handle<GameObject>> spots;
    Handle<GameObject> button;
    Handle<GameObject> late;
    void Awake() override { calls.push_back(label + ".Awake"); }
    void OnEnable() override { calls.push_back(label + ".OnEnable"); }
};
// These names are the keys under "fields" in the scene texts and also appear in fault texts such
// as "PartProbe.late", so renaming one breaks both the scenes and the expected messages.
HR_REGISTER_TYPE(PartProbe, [](auto& t) {
    t.field("label", &PartProbe::label);
    t.field("site", &PartProbe::site);
    t.field("spot", &PartProbe::spot);
    t.field("spots", &PartProbe::spots);
    t.field("button", &PartProbe::button);
    t.field("late", &PartProbe::late);
});

// Opening the stream truncates, so a second call replaces the file. The stream is a temporary and
// closes at the end of its statement, which puts the whole text on disk before a loader reads it.
void writeFile(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// Controller holds three references into Level01 (site, spot and the first of spots), one that
// needs no part (HUD/SkipButton) and one into Level02 that never resolves. Level01 stands at x =
// 5, so a shift of the part's children can be measured.
constexpr const char* kPlayScene = R"({"objects": [
  {"name": "HUD", "children": [{"name": "SkipButton"}]},
  {"name": "Controller", "components": [{"type": "PartProbe", "fields": {
    "label": "controller", "site": "Levels/Level01/Site", "spot": "Levels/Level01/Site/Spot",
    "spots": ["Levels/Level01/Site/Spot", "HUD/SkipButton"], "late": "Levels/Level02/Nothing"}}]},
  {"name": "Levels", "children": [
    {"name": "Level01", "position": [5, 0, 0], "components": [{"type": "ScenePart", "fields": {"file": "levels/Level01.json"}}]},
    {"name": "Level02", "components": [{"type": "ScenePart", "fields": {"file": "levels/Level02.json"}}]}]}]})";

// The root repeats the placeholder's name and has no properties of its own; a file that breaks
// either rule is refused. Its children use full scene paths, even for objects inside the same
// part.
constexpr const char* kLevel01 = R"({"note": "the first level", "object": {"name": "Level01", "children": [
  {"name": "Site", "position": [0, 0, 2], "children": [{"name": "Spot"}],
   "components": [{"type": "PartProbe", "fields": {"label": "site", "button": "HUD/SkipButton", "site": "Levels/Level01/Site/Spot"}}]},
  {"name": "Hidden", "active": false, "components": [{"type": "PartProbe", "fields": {"label": "hidden"}}]}]}})";

// A content folder: the play scene with two level parts, and another scene
// holding a placeholder of the same name.
struct ScenePartTest : ::testing::Test {
    TestTempDir dir;
    // Neither SceneManager::loadNow nor ScenePart::buildIn is handed a world, yet the tests look
    // up what they create in this one.
    World world;

    void SetUp() override {
        writeFile(dir.path() / "scenes" / "build.json", R"({"scenes": [
            {"index": 0, "name": "Play", "file": "play.json"},
            {"index": 1, "name": "Other", "file": "other.json"}]})");
        writeFile(dir.path() / "scenes" / "play.json", kPlayScene);
        // The second scene needs its own HUD/SkipButton, because the part's Site refers to it and
        // a path to nothing inside a part file gets the part refused.
        writeFile(dir.path() / "scenes" / "other.json", R"({"objects": [{"name": "HUD", "children": [{"name": "SkipButton"}]}, {"name": "Levels", "children": [
            {"name": "Level01", "components": [{"type": "ScenePart", "fields": {"file": "levels/Level01.json"}}]}]}]})");
        writeFile(dir.path() / "levels" / "Level01.json", kLevel01);
        writeFile(dir.path() / "levels" / "Level02.json", R"({"object": {"name": "Level02", "children": [{"name": "Road"}]}})");
        ContentPaths::setRoot(dir.path());
        Log::clear();
        calls.clear();
    }
    // The content root is shared state that outlives the fixture; left alone, it would still point
    // at this test's folder when the next test starts.
    void TearDown() override { ContentPaths::resetRoot(); }

    // Looks the object up on each call, so it also works after a scene is loaded again. The result
    // is dereferenced unchecked: Controller and its probe must be in the world.
    PartProbe& controller() { return *world.find("Controller")->GetComponent<PartProbe>(); }
    ScenePart& part(const char* path) { return *world.findIncludingInactive(path)->GetComponent<ScenePart>(); }
    // A failing ASSERT_TRUE returns from this helper only, and the macro needs a function that
    // returns void.
    void loadPlay() {
        const LoadReport r = SceneManager::loadNow("Play");
        ASSERT_TRUE(r.ok) << r.text();
    }
};

}  // namespace

TEST_F(ScenePartTest, ReferencesIntoThePartWaitUntilItIsBuiltInAndItsOwnReachTheWholeScene) {
    loadPlay();
    EXPECT_FALSE(controller().site) << "nothing of the part exists yet";
    EXPECT_FALSE(controller().spots[0]);
    EXPECT_EQ(controller().spots[1].get(), world.find("HUD/SkipButton")) << "a reference outside the part is set at once";
    EXPECT_TRUE(part("Levels/Level01").transform().children().empty());
    // The three are site, spot and spots[0]. The other entry of spots is already set, and "late"
    // waits for Level02 instead.
    EXPECT_EQ(part("Levels/Level01").waitingCount(), 3u);
    // Drops the controller's own Awake and OnEnable from the scene load, so the later comparison
    // holds the part's calls alone.
    calls.clear();

    const LoadReport r = ScenePart::buildIn("Levels/Level01");
    ASSERT_TRUE(r.ok) << r.text();
    // The controller's "late" is still unset at this point, but it belongs to Level02 and so
    // doesn't count as unresolved here.
    EXPECT_TRUE(r.unresolved.empty());
    EXPECT_TRUE(part("Levels/Level01").built());

    GameObject* site = world.find("Levels/Level01/Site");
    ASSERT_NE(site, nullptr);
    EXPECT_EQ(controller().site.get(), site);
    // The path names an object, and a Handle<Transform> receives that object's transform.
    EXPECT_EQ(controller().spot.get(), &world.find("Levels/Level01/Site/Spot")->transform());
    EXPECT_EQ(controller().spots[0].get(), world.find("Levels/Level01/Site/Spot"));
    const PartProbe& inPart = *site->GetComponent<PartProbe>();
    EXPECT_EQ(inPart.button.get(), world.find("HUD/SkipButton")) << "a path out of the part";
    EXPECT_EQ(inPart.site.get(), world.find("Levels/Level01/Site/Spot")) << "a path within the part";
    // Site is at (0, 0, 2) below a placeholder at (5, 0, 0), which gives (5, 0, 2) in the world.
    EXPECT_FLOAT_EQ(site->transform().position().x, 5.0f) << "the part sits below its placeholder";
    EXPECT_FLOAT_EQ(site->transform().position().z, 2.0f);
    // Like objects instantiated at run time: the active ones wake, the inactive one waits.
    EXPECT_EQ(calls, (std::vector<std::string>{"site.Awake", "site.OnEnable"}));
    ASSERT_NE(world.findIncludingInactive("Levels/Level01/Hidden"), nullptr);
    EXPECT_FALSE(world.findIncludingInactive("Levels/Level01/Hidden")->activeInHierarchy());

    // A second time builds nothing.
    const std::size_t objects = world.objectCount();
    calls.clear();
    // Asking again still reports ok, so a caller needn't look at built() first.
    EXPECT_TRUE(ScenePart::buildIn("Levels/Level01").ok);
    EXPECT_EQ(world.objectCount(), objects);
    EXPECT_TRUE(calls.empty());
    // Site and Hidden; a second copy of the part would make it four.
    EXPECT_EQ(part("Levels/Level01").transform().children().size(), 2u);
    world.step(1.0 / 60.0);
}

TEST_F(ScenePartTest, AReferenceThatStillFindsNothingOnceThePartIsInIsLoggedAndThePartStays) {
    loadPlay();
    const LoadReport r = ScenePart::buildIn("Levels/Level02");
    ASSERT_TRUE(r.ok) << r.text();
    // The message starts with the scene file, not the part file, because the reference is written
    // in the scene: file, object, component and field, then the path that found nothing.
    const std::string expected =
        "scenes/play.json: Controller: PartProbe.late: no object \"Levels/Level02/Nothing\" in the scene";
    EXPECT_EQ(r.unresolved, std::vector<std::string>{expected});
    EXPECT_TRUE(Log::contains(expected));
    EXPECT_NE(world.find("Levels/Level02/Road"), nullptr);
    EXPECT_FALSE(controller().site) << "the other level's references still wait";

    // The content check builds every part and finds the same fault.
    const LoadReport check = checkContent(dir.path());
    // The same text counts as a fault here, while buildIn lists it under unresolved and stays ok.
    EXPECT_NE(std::find(check.faults.begin(), check.faults.end(), expected), check.faults.end()) << check.text();
}

TEST_F(ScenePartTest, ABrokenPartFileIsRefusedNamingTheFileAndTheSceneGoesOn) {
    struct Case {
        const char* what;
        std::string text;  // empty: the file is gone
        // Only the beginning of the first fault is compared, so what follows it, such as the
        // details of a syntax error, is left open.
        std::string fault;
    };
    // The cases move inwards from the file to its JSON, the root's keys, its name and properties,
    // a child's component and finally a reference. The last differs from the scene's own "late": a
    // dead path inside the part file refuses the part, whereas one in the scene is only logged.
    const std::vector<Case> cases = {
        {"missing", "", "levels/Level01.json: can't read the file (the part of \"Levels/Level01\")"},
        {"not JSON", R"({"object": {"name": "Level01", "children": [}})", "levels/Level01.json: JSON syntax error at line 1"},
        {"unknown key", R"({"objects": []})", "levels/Level01.json: unknown key \"objects\" (did you mean \"object\"?)"},
        {"another name", R"({"object": {"name": "Level1", "children": []}})",
         "levels/Level01.json: Levels/Level01: name: expected \"Level01\" (the name of the placeholder in the scene)"},
        {"own properties", R"({"object": {"name": "Level01", "position": [1, 2, 3]}})",
         "levels/Level01.json: Levels/Level01: position: a part brings children only"},
        {"a broken child", R"({"object": {"name": "Level01", "children": [{"name": "Site", "components": [{"type": "PartProbee"}]}]}})",
         "levels/Level01.json: Levels/Level01/Site: components[0]: unknown type \"PartProbee\" (did you mean \"PartProbe\"?)"},
        {"a path to nothing", R"({"object": {"name": "Level01", "children": [{"name": "Site", "components": [{"type": "PartProbe", "fields": {"button": "HUD/Nothing"}}]}]}})",
         "levels/Level01.json: Levels/Level01/Site: PartProbe.button: no object \"HUD/Nothing\" in the scene"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The intact file goes back before the scene loads, since a placeholder naming a missing
        // file is itself a load fault. The damage is done after that, so it is buildIn that meets
        // it.
        writeFile(dir.path() / "levels" / "Level01.json", kLevel01);
        loadPlay();
        if (c.text.empty())
            std::filesystem::remove(dir.path() / "levels" / "Level01.json");
        else
            writeFile(dir.path() / "levels" / "Level01.json", c.text);
        // Counted after the load and before the attempt, so objects left over from a half-built
        // part would show as a difference.
        const std::size_t objects = world.objectCount();
        const LoadReport r = ScenePart::buildIn("Levels/Level01");
        EXPECT_FALSE(r.ok);
        ASSERT_FALSE(r.faults.empty());
        EXPECT_TRUE(r.faults[0].starts_with(c.fault)) << r.text();
        EXPECT_TRUE(Log::contains("scene part \"Levels/Level01\" refused"));
        EXPECT_EQ(world.objectCount(), objects) << "nothing of the part is left";
        EXPECT_FALSE(part("Levels/Level01").built());
        world.step(1.0 / 60.0);
        // Mended, the part comes in and what waited for it is set.
        writeFile(dir.path() / "levels" / "Level01.json", kLevel01);
        // This works because a refusal is not final: the placeholder stays unbuilt and the
        // controller's references go on waiting.
        ASSERT_TRUE(ScenePart::buildIn("Levels/Level01").ok);
        EXPECT_EQ(controller().site.get(), world.find("Levels/Level01/Site"));
    }
}

TEST_F(ScenePartTest, APlaceholderNamesAJsonFileBelowTheContentRootThatExists) {
    // Each pair is a value for the file field and a fragment expected somewhere in the fault. The
    // second value is refused for its form, before the question of whether such a file exists.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"levels/Nope.json", "ScenePart.file: no file levels/Nope.json below the content root"},
        {"../levels/Level01.json", "is not a path below the content root"},
        {"/levels/Level01.json", "is not a path below the content root"},
        {"levels/Level01.txt", "is not a .json file"},
        {"", "expected a file below the content root"},
    };
    for (const auto& [file, fault] : cases) {
        SCOPED_TRACE(file);
        // The value is spliced into the JSON unescaped, which works as long as no case contains a
        // quote or a backslash.
        const std::string text = R"({"objects": [{"name": "HUD", "children": [{"name": "SkipButton"}]}, {"name": "Levels", "children": [{"name": "Level01", "components": [
            {"type": "ScenePart", "fields": {"file": ")" + file + R"("}}]}]}]})";
        const LoadReport r = SceneFileLoader(world, dir.path()).loadSceneText(text, "scenes/probe.json");
        EXPECT_FALSE(r.ok);
        // Exactly one fault, so a bad path is not reported a second time as a missing file.
        ASSERT_EQ(r.faults.size(), 1u) << r.text();
        EXPECT_TRUE(r.faults[0].starts_with("scenes/probe.json: Levels/Level01: ScenePart.file: ")) << r.faults[0];
        EXPECT_NE(r.faults[0].find(fault), std::string::npos) << r.faults[0];
    }
    // The refused scenes above left no Levels/Level01 in the world, and buildIn answers with a
    // failed report.
    EXPECT_FALSE(ScenePart::buildIn("Levels/Level01").ok) << "no such object";
}

TEST_F(ScenePartTest, WhatWaitsForAPartGoesWithItsScene) {
    // A component gone before the part comes in: its reference is skipped.
    loadPlay();
    // Removes the probe while its three references into Level01 are still waiting, so building the
    // part meets entries whose owner is gone.
    world.destroyImmediate(controller());
    ASSERT_TRUE(ScenePart::buildIn("Levels/Level01").ok);
    EXPECT_NE(world.find("Levels/Level01/Site"), nullptr);

    // A component that outlives its scene: the next scene's part of the same
    // name and file doesn't set what waited in the old one.
    loadPlay();
    PartProbe& kept = controller();
    // Has to come before the next load; otherwise Controller goes with its scene and the reference
    // held in kept dangles.
    world.dontDestroyOnLoad(kept.gameObject());
    ASSERT_TRUE(SceneManager::loadNow("Other").ok);
    // Path and part file are the same as in the old scene, so waiting references matched by those
    // alone would now be set on the kept probe.
    const LoadReport r = ScenePart::buildIn("Levels/Level01");
    ASSERT_TRUE(r.ok) << r.text();
    // The old scene's references are not reported as unresolved either; they were dropped together
    // with it.
    EXPECT_TRUE(r.unresolved.empty());
    EXPECT_NE(world.find("Levels/Level01/Site"), nullptr);
    EXPECT_FALSE(kept.site);
    EXPECT_FALSE(kept.spots[0]);
}
