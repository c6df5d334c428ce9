// The Jungle levels' animal and predator scenes and the City's four
// disasters in the shipped play scene, each played with no input but the
// call button: every scene reaches its instruction panel by itself (the
// shooting after its call) in the scaled seconds its script and its authored
// events give, and every scene of the Jungle opens some level.
#include "engine/core/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBinding.h"
#include "game/rescue/GameManager.h"
#include "content/rescue_level_start.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace {

using namespace engine;
using namespace game;

constexpr double kDt = 1.0 / 60.0;

struct Opening {
    int levelCount;
    const char* script;        // the scene script on the level's cut scene
    double panelFrom, panelTo;  // scaled seconds from the level's start to the panel (after the call, if any)
    double button = 0;          // scaled seconds to the call button, for a scene with a call
};

// Self-timed scenes give one time; scenes that wait for an authored event
// (a path's end) give the span its walkers and vehicles take.
const Opening kOpenings[] = {
    {10, "GoToDestination", 13.3, 13.4},      // the chase: the gazelle's death at 11.15 s, then 2.2 s
    {11, "SheepStuck", 14.0, 19.0},           // the sheep's walk to the water, then 4.5 s
    {12, "DogAttackScene", 9.0, 14.0},        // the dog's run with its leap, then 0.5 s
    {13, "CrocoAccidentScene", 14.0, 19.0},   // the elephant's charge with its blow, then 2.5 s (scale 1)
    {14, "BearAccidentScene", 8.0, 12.0},     // the car's drive into the bear, then 2.5 s
    {15, "DogAccidentScene", 8.0, 11.0},      // the car's drive into the dog, then 2.5 s
    {16, "JungleCutSceneTwo", 13.3, 13.4},    // the chase again, with the tiger's roar
    {17, "AnimalShootScene", 14.25, 14.4},    // the hunter: 14.3 s
    {18, "TigerLionFight", 15.45, 15.6},      // the fight: 15.5 s (scale 1)
    {19, "GoToDestination2", 4.15, 4.3},      // the dying boar: 4.2 s
    {6, "TowerShockScene", 12.68, 12.8},      // the tower: the fall at 9.175 s, then 3.56 s (scale 1)
    {7, "ManThings", 4.0, 7.0},               // the man's walk off the scaffold, then 2 s
    {8, "Shooting", 36.2 + 20.0, 36.2 + 40.0, 36.2},  // the gunman: the call button at 36.2 s, then the call
    {9, "BombAttackScene", 17.75, 17.9},      // the bombs: 17.8 s whenever the jet releases
};

struct OpeningScene : ::testing::TestWithParam<Opening> {
    std::unique_ptr<PrefsStore> prefs = PrefsStore::inMemory();
    std::unique_ptr<World> world = std::make_unique<World>();
    GameManager* game = nullptr;

    void SetUp() override {
        const int n = GetParam().levelCount;
        PlayerPrefs::use(prefs.get());
        ASSERT_TRUE(startRescueLevel(*world, n, kDt));
        game = GameManager::instance.get();
    }
    void TearDown() override {
        world.reset();
        PlayerPrefs::use(nullptr);
        Time::setTimeScale(1.0f);
    }
    std::optional<double> secondsUntil(const std::function<bool()>& done, double limit) {
        const double t0 = world->time().time;
        while (world->time().time - t0 < limit) {
            if (done()) return world->time().time - t0;
            world->step(kDt);
        }
        return std::nullopt;
    }
};

}  // namespace

TEST_P(OpeningScene, ReachesItsPanelByItself) {
    const Opening& o = GetParam();
    AmbulanceLevels& entry = game->_ambulanceLevels[static_cast<std::size_t>(o.levelCount)];
    ASSERT_TRUE(entry.CutScene);
    GameObject& cut = *entry.CutScene;
    bool carries = cut.GetComponent(o.script) != nullptr;
    for (Transform* child : cut.transform().children())
        carries = carries || child->gameObject().GetComponent(o.script) != nullptr;
    ASSERT_TRUE(carries) << "the level's cut scene carries no " << o.script;
    const double start = world->time().time - 2 * kDt * Time::timeScale();
    auto panelShown = [&] { return game->InstructionPannel->activeInHierarchy(); };

    if (o.button > 0) {
        ASSERT_TRUE(entry.CallButton);
        GameObject& button = *entry.CallButton;
        ASSERT_TRUE(secondsUntil([&] { return button.activeInHierarchy(); }, 60.0));
        EXPECT_NEAR(world->time().time - start, o.button, 0.1);
        EXPECT_FALSE(panelShown());
        auto* click = button.GetComponent<Button>();
        ASSERT_NE(click, nullptr);
        invokeBindings(click->onClick, "call button");
    }
    ASSERT_TRUE(secondsUntil(panelShown, 90.0)) << "no instruction panel";
    const double at = world->time().time - start;
    EXPECT_GE(at, o.panelFrom);
    EXPECT_LE(at, o.panelTo);
    EXPECT_EQ(game->InstructionText->text, entry.levelInstruction);
}

INSTANTIATE_TEST_SUITE_P(Levels, OpeningScene, ::testing::ValuesIn(kOpenings), [](const auto& level) {
    const int n = level.param.levelCount;
    return (n >= 10 ? "Jungle" : "City") + std::to_string(n % 10 + 1);
});

// Every animal and predator scene script opens some Jungle level.
TEST(JungleScenes, EachSceneOpensSomeJungleLevel) {
    auto prefs = PrefsStore::inMemory();
    PlayerPrefs::use(prefs.get());
    {
        World world;
        const LoadReport r = SceneManager::loadNow(4);
        ASSERT_TRUE(r.ok) << r.text();
        GameObject* manager = world.findIncludingInactive("GameManager");
        ASSERT_NE(manager, nullptr);
        auto* game = manager->GetComponent<GameManager>();
        const std::set<std::string> scripts = {"BearAccidentScene", "CrocoAccidentScene", "DogAccidentScene",
                                               "DogAttackScene", "SheepStuck", "AnimalShootScene", "GoToDestination",
                                               "GoToDestination2", "TigerLionFight", "JungleCutSceneTwo"};
        std::set<std::string> used;
        for (int i = 10; i < 20; ++i) {
            ASSERT_TRUE(game->buildInLevel(i));
            const GameObject& cut = *game->_ambulanceLevels[static_cast<std::size_t>(i)].CutScene;
            for (const std::string& s : scripts) {
                bool has = cut.GetComponent(s) != nullptr;
                for (Transform* child : cut.transform().children())
                    has = has || child->gameObject().GetComponent(s) != nullptr;
                if (has) used.insert(s);
            }
        }
        EXPECT_EQ(used, scripts);
    }
    PlayerPrefs::use(nullptr);
}
