// Scene loading by build index and name: at the end of the frame, refused
// when the file has faults, objects that survive loads, resources, and the
// scenes the game ships.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/io/ContentPaths.h"
#include "engine/io/SceneFile.h"
#include "engine/platform/Log.h"
#include "engine/reflect/Reflect.h"
#include "engine/scenes/Resources.h"
#include "engine/scenes/SceneManager.h"
#include "../../support/test_temp_dir.h"

using namespace engine;

namespace {

// Tracer components write each engine call they receive into this one journal, and the tests clear
// it, step the world and compare the lines with the exact order expected. The fixture writes a
// small content folder and points the content root at it, so scenes go through the real file
// reading. Scenes are loaded in two ways: loadNow swaps them at once and returns a report, while
// LoadScene leaves a request that world.step carries out at the end of the frame. The last two
// tests use the game's own content instead.
std::vector<std::string> journal;

// Writes "label.Call" for each engine call, so that lines of several objects can be told apart in
// one list. It can also ask for a scene from inside its Update, which is the moment when swapping
// at once would pull the running objects away.
class Tracer : public Behaviour {
public:
    std::string label = "t";
    std::string loadOnUpdate;  // a scene name to ask for on the next Update
    void Awake() override { journal.push_back(label + ".Awake"); }
    void OnEnable() override { journal.push_back(label + ".OnEnable"); }
    void Start() override { journal.push_back(label + ".Start"); }
    void Update() override {
        journal.push_back(label + ".Update");
        if (!loadOnUpdate.empty()) {
            // The string_view chooses the lookup by name. It refers to the member's text, so the
            // member is cleared only after the call, and clearing it makes the request happen
            // once.
            SceneManager::LoadScene(std::string_view(loadOnUpdate));
            loadOnUpdate.clear();
        }
    }
    void LateUpdate() override { journal.push_back(label + ".LateUpdate"); }
    void OnDisable() override { journal.push_back(label + ".OnDisable"); }
    void OnDestroy() override { journal.push_back(label + ".OnDestroy"); }
};
// Registration lets scene files create the component by its type name and fill these two fields.
// The strings here must match the keys used in the JSON below.
HR_REGISTER_TYPE(Tracer, [](auto& t) {
    t.field("label", &Tracer::label);
    t.field("loadOnUpdate", &Tracer::loadOnUpdate);
});

// The folders are made first, because opening a file doesn't create them. The temporary stream
// closes at the end of the statement, so the text is on disk when the function returns.
void writeFile(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// One root with a Tracer and a child without components. Both arguments are pasted in unescaped,
// so they must not contain quotes or backslashes.
std::string tracerScene(const std::string& root, const std::string& label) {
    return R"({"objects": [{"name": ")" + root + R"(", "components": [{"type": "Tracer", "fields": {"label": ")" +
           label + R"("}}], "children": [{"name": "Child"}]}]})";
}

constexpr double kDt = 1.0 / 60.0;

// A content folder of four scenes, one of them broken, and two resources.
struct SceneManagerTest : ::testing::Test {
    TestTempDir dir;
    World world;

    void SetUp() override {
        const auto scenes = dir.path() / "scenes";
        writeFile(scenes / "build.json", R"(
            // index, name, file
            {"scenes": [
              {"index": 0, "name": "Intro", "file": "intro.json"},
              {"index": 1, "name": "Menu", "file": "menu.json"},
              {"index": 2, "name": "Game", "file": "game.json"},
              {"index": 3, "name": "Broken", "file": "broken.json"}
            ]})");
        writeFile(scenes / "intro.json", tracerScene("IntroRoot", "intro"));
        writeFile(scenes / "menu.json", R"({"objects": [
            {"name": "MenuRoot", "components": [{"type": "Tracer", "fields": {"label": "menu"}}], "children": [{"name": "Child"}]},
            {"name": "Keeper", "components": [{"type": "Tracer", "fields": {"label": "keeper"}}]}]})");
        writeFile(scenes / "game.json", tracerScene("GameRoot", "game"));
        // Valid JSON with two separate faults, a layer past 31 and a type nobody registered.
        // Loading has to collect both and not stop at the first.
        writeFile(scenes / "broken.json", R"({"objects": [
            {"name": "Robot", "layer": 40, "components": [{"type": "RobotControler"}]}]})");
        writeFile(
            dir.path() / "resources" / "Level0.json",
            R"({"name": "Level0", "components": [{"type": "Tracer", "fields": {"label": "level"}}], "children": [{"name": "Ramp"}]})");
        writeFile(dir.path() / "resources" / "Level1.json", R"({"name": "Level1", "layer": 99})");
        // Lies in templates, not in resources, to show that the two folders are kept apart.
        writeFile(dir.path() / "templates" / "OnlyATemplate.json", R"({"name": "OnlyATemplate"})");
        ContentPaths::setRoot(dir.path());
        // Log and journal outlive a single test, so both are emptied after the setup is done.
        Log::clear();
        journal.clear();
    }
    // The root is shared by the process; without this, later tests would go on looking in this
    // test's folder.
    void TearDown() override { ContentPaths::resetRoot(); }

    std::vector<std::string> rootNames() const {
        std::vector<std::string> names;
        for (GameObject* r : world.roots()) names.push_back(r->name());
        return names;
    }
};

}  // namespace

TEST_F(SceneManagerTest, LoadingByIndexOrByNameReachesTheSameScene) {
    const BuildList list = SceneManager::buildList();
    ASSERT_EQ(list.count(), 4);
    EXPECT_EQ(SceneManager::activeScene(), SceneRef{}) << "nothing loaded yet";
    // Stops before index 3, the broken scene, which can't be loaded.
    for (int i = 0; i < 3; ++i) {
        const std::string name = list.byIndex(i)->name;
        SCOPED_TRACE(name);
        ASSERT_TRUE(SceneManager::loadNow(i).ok);
        const SceneRef byIndex = SceneManager::activeScene();
        const auto objectsByIndex = rootNames();
        // Loads the same scene again over itself, so an old copy left behind would double the
        // roots counted below.
        ASSERT_TRUE(SceneManager::loadNow(name).ok);
        EXPECT_EQ(SceneManager::activeScene(), byIndex);
        EXPECT_EQ(byIndex, (SceneRef{i, name}));
        EXPECT_EQ(rootNames(), objectsByIndex);
        // Menu, at index 1, has MenuRoot and Keeper; the other two have a single root.
        EXPECT_EQ(world.roots().size(), i == 1 ? 2u : 1u) << "the previous copy of the scene is gone";
    }
}

TEST_F(SceneManagerTest, ALoadAskedForDuringAFrameHappensAtItsEndAndStartFollowsOnTheNext) {
    ASSERT_TRUE(SceneManager::loadNow("Intro").ok);
    // Uses up the first frame, so that intro.Start is out of the way and the journal below holds
    // one ordinary frame.
    world.step(kDt);
    journal.clear();

    GameObject* intro = world.find("IntroRoot");
    intro->GetComponent<Tracer>()->loadOnUpdate = "Game";
    world.step(kDt);
    // LateUpdate still runs after the request. The old scene is then disabled and destroyed before
    // the new one wakes, and game.Start is absent because it belongs to the next frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"intro.Update", "intro.LateUpdate", "intro.OnDisable",
                                                 "intro.OnDestroy", "game.Awake", "game.OnEnable"}))
        << "the old scene finishes its frame, then goes; the new one is created";
    EXPECT_EQ(SceneManager::activeScene(), (SceneRef{2, "Game"}));
    EXPECT_EQ(rootNames(), (std::vector<std::string>{"GameRoot"}));

    journal.clear();
    world.step(kDt);
    EXPECT_EQ(journal, (std::vector<std::string>{"game.Start", "game.Update", "game.LateUpdate"}));

    // By index too, and the last request of a frame wins.
    journal.clear();
    // Index 3 is the broken scene. The next request replaces this one, so it is never read, and
    // the check for "refused" below proves that.
    SceneManager::LoadScene(3);
    SceneManager::LoadScene(0);
    EXPECT_EQ(SceneManager::activeScene().name, "Game") << "nothing changes before the end of the frame";
    world.step(kDt);
    EXPECT_EQ(SceneManager::activeScene(), (SceneRef{0, "Intro"}));
    EXPECT_FALSE(Log::contains("refused"));
}

TEST_F(SceneManagerTest, ASceneWithFaultsIsRefusedAndTheCurrentSceneKeepsRunning) {
    ASSERT_TRUE(SceneManager::loadNow("Menu").ok);
    world.step(kDt);
    // A handle reads empty once its object is destroyed, so it tells whether this very object
    // survived and not just one of the same name.
    Handle<GameObject> menu = world.find("MenuRoot");
    journal.clear();

    SceneManager::LoadScene("Broken");
    world.step(kDt);
    EXPECT_TRUE(menu);
    EXPECT_TRUE(menu->activeInHierarchy());
    EXPECT_EQ(SceneManager::activeScene(), (SceneRef{1, "Menu"}));
    // Refusing must come before any teardown: had the old scene been taken down first, an
    // OnDisable line would show here.
    for (const auto& line : journal) EXPECT_EQ(line.find("OnDisable"), std::string::npos) << line;
    EXPECT_TRUE(Log::contains("scenes/broken.json: Robot: layer: 40 is out of range 0..31"));
    EXPECT_TRUE(Log::contains("scenes/broken.json: Robot: components[0]: unknown type \"RobotControler\""));
    EXPECT_TRUE(Log::contains("scene \"Broken\" refused: 2 faults"));

    // The immediate form finds the same two faults, but returns them in the report to its caller.
    const LoadReport now = SceneManager::loadNow(3);
    EXPECT_FALSE(now.ok);
    EXPECT_EQ(now.faults.size(), 2u);
    EXPECT_TRUE(menu);
    journal.clear();
    world.step(kDt);
    // No Start or Awake lines: the objects carry on as before and weren't created anew.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"menu.Update", "keeper.Update", "menu.LateUpdate", "keeper.LateUpdate"}));
}

TEST_F(SceneManagerTest, UnknownScenesAreLoggedAndIgnored) {
    ASSERT_TRUE(SceneManager::loadNow("Menu").ok);
    SceneManager::LoadScene(7);
    EXPECT_TRUE(Log::contains("no scene with build index 7 (the build list has 4 scenes)"));
    SceneManager::LoadScene("Credits");
    EXPECT_TRUE(Log::contains("no scene named \"Credits\" in the build list"));
    // An unknown scene is rejected in the call itself, so nothing is left waiting for the end of
    // the frame.
    EXPECT_FALSE(world.loadPending());
    // Negative numbers must fail the range check as well, and not be used as an index.
    EXPECT_FALSE(SceneManager::loadNow(-1).ok);
    world.step(kDt);
    EXPECT_EQ(SceneManager::activeScene(), (SceneRef{1, "Menu"}));
    EXPECT_NE(world.find("MenuRoot"), nullptr);
}

TEST_F(SceneManagerTest, ObjectsMarkedToSurviveLoadsStayAndTheOthersReadEmpty) {
    ASSERT_TRUE(SceneManager::loadNow("Menu").ok);
    world.step(kDt);
    GameObject* keeper = world.find("Keeper");
    // Marks the whole object to be passed over when the next load clears the world.
    DontDestroyOnLoad(*keeper);
    Handle<GameObject> keeperHandle = keeper;
    Handle<GameObject> menu = world.find("MenuRoot");
    // A slash in the path steps down to a child.
    Handle<GameObject> child = world.find("MenuRoot/Child");
    Handle<Tracer> menuTracer = menu->GetComponent<Tracer>();
    ASSERT_TRUE(child && menuTracer);
    journal.clear();

    SceneManager::LoadScene("Game");
    world.step(kDt);
    EXPECT_TRUE(keeperHandle);
    EXPECT_TRUE(keeperHandle->activeInHierarchy());
    EXPECT_FALSE(menu);
    EXPECT_FALSE(child);
    // Handles to components read empty as well when their object goes, so code holding one can
    // test it.
    EXPECT_FALSE(menuTracer);
    // The survivor keeps its place ahead of the roots that the new scene adds.
    EXPECT_EQ(rootNames(), (std::vector<std::string>{"Keeper", "GameRoot"}));
    // The search text covers OnEnable, OnDisable and OnDestroy. Update lines are allowed, since
    // the object runs on through the load.
    for (const auto& line : journal) EXPECT_EQ(line.find("keeper.On"), std::string::npos) << line;
}

TEST_F(SceneManagerTest, ResourcesLoadTemplatesFromTheResourcesFolderOnce) {
    GameObject* level = Resources::Load("Level0");
    ASSERT_NE(level, nullptr);
    EXPECT_TRUE(level->isTemplate());
    EXPECT_FALSE(level->activeInHierarchy());
    EXPECT_TRUE(journal.empty()) << "a template asset gets no engine calls";
    // The same pointer comes back, so every caller shares one template and must copy it before
    // changing anything.
    EXPECT_EQ(Resources::Load("Level0"), level);
    EXPECT_EQ(world.findTemplate("Level0"), level);

    // The copy is a live object, unlike its template, and brings the children along.
    GameObject& copy = Instantiate(*level);
    EXPECT_EQ(copy.name(), "Level0(Clone)");
    EXPECT_NE(copy.transform().Find("Ramp"), nullptr);
    // Awake and OnEnable run inside Instantiate; Start is missing because no frame has been
    // stepped yet.
    EXPECT_EQ(journal, (std::vector<std::string>{"level.Awake", "level.OnEnable"}));

    EXPECT_EQ(Resources::Load("Level7"), nullptr);
    EXPECT_TRUE(Log::contains("Resources.Load(\"Level7\"): no resource \"Level7\""));
    // A resource with a fault gives null just like a missing one; only the log tells the two
    // apart.
    EXPECT_EQ(Resources::Load("Level1"), nullptr);
    EXPECT_TRUE(Log::contains("Resources.Load(\"Level1\"): resources/Level1.json: Level1: layer: 99 is out of range"));
    EXPECT_EQ(Resources::Load("OnlyATemplate"), nullptr) << "only resources are loadable by name";
}

TEST(ShippedContent, TheBuildListHoldsTheGamesFiveScenesAndTheCutSceneGallery) {
    // Back to the default root, so the list is read from the game's own content.
    ContentPaths::resetRoot();
    std::vector<std::string> faults;
    const BuildList list = BuildList::read(ContentPaths::root(), faults);
    EXPECT_TRUE(faults.empty()) << (faults.empty() ? "" : faults.front());
    std::vector<std::string> names;
    for (const auto& s : list.scenes()) names.push_back(s.name);
    // The order matters as much as the names, because a scene's place in this list is its build
    // index.
    EXPECT_EQ(names, (std::vector<std::string>{"Splash", "MainMenu", "Level_Selection", "Cars_Selection",
                                               "Rodaz Arer Eviz (To Bake Light) 1", "CutScenes"}));
}

TEST(ShippedContent, EverySceneTemplateAndResourceLoadsWithoutFaults) {
    ContentPaths::resetRoot();
    // Checks the files first, without a world, so faults in the data show up before any scene is
    // run.
    const LoadReport all = checkContent(ContentPaths::root());
    EXPECT_TRUE(all.ok) << all.text();

    World world;
    for (int i = 0; i < SceneManager::sceneCountInBuildSettings(); ++i) {
        const LoadReport r = SceneManager::loadNow(i);
        EXPECT_TRUE(r.ok) << r.text();
        EXPECT_EQ(SceneManager::activeScene().buildIndex, i);
        // One frame per scene, so that Start and the updates run on the real content too. Each
        // load then also has to replace a scene that has been running.
        world.step(kDt);
    }
}
