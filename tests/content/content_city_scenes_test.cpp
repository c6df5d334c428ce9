// The City levels' opening scenes in the shipped play scene, each played
// with no input but the call button: every scene reaches its call button
// (or, the instruction-only scene, its panel) in the scaled seconds its
// script and its authored events give, the call opens the level's
// instruction panel, and each of the six scenes opens some level.
#include "engine/core/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBinding.h"
#include "game/rescue/GameManager.h"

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

// Which scene script the level's cut scene carries (1..6), 0 for none.
int sceneKind(const GameObject& cut) {
    for (int k = 1; k <= 6; ++k)
        if (cut.GetComponent("CutScene" + std::to_string(k))) return k;
    return 0;
}

struct Timing {
    double buttonFrom, buttonTo;  // scaled seconds from the level's start to the call button
    double call;                  // scaled seconds from the tap to the panel
};

// CutScene4 38 s and CutScene3 46 s by their scripts alone; CutScene1 40 s
// to the police cars, then their drive until PlayerOn, then 10 s; CutScene2
// its opening camera's flight until SartMoving, then 62 s; CutScene5 its
// walker's walk (past the third camera at 26 s) until HeartAttack, then 16 s.
Timing timingOf(int kind) {
    switch (kind) {
        case 1: return {50.0, 60.0, 26.0};
        case 2: return {62.0, 82.0, 26.0};
        case 3: return {46.0, 46.1, 30.0};
        case 4: return {38.0, 38.1, 27.0};
        case 5: return {42.0, 52.0, 27.0};
        default: return {0, 0, 0};
    }
}

struct CityScene : ::testing::TestWithParam<int> {
    std::unique_ptr<PrefsStore> prefs = PrefsStore::inMemory();
    std::unique_ptr<World> world = std::make_unique<World>();
    GameManager* game = nullptr;

    void SetUp() override {
        PlayerPrefs::use(prefs.get());
        PlayerPrefs::SetInt("Mode", 1);
        PlayerPrefs::SetInt("CurrentLevel", GetParam());
        PlayerPrefs::SetInt("LevelLock", GetParam());
        const LoadReport r = SceneManager::loadNow(4);
        ASSERT_TRUE(r.ok) << r.text();
        world->step(kDt);
        world->step(kDt);
        game = GameManager::instance.get();
        ASSERT_NE(game, nullptr);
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

TEST_P(CityScene, PlaysToItsCallAndPanelInItsScaledSeconds) {
    AmbulanceLevels& entry = game->_ambulanceLevels[static_cast<std::size_t>(GetParam())];
    ASSERT_TRUE(entry.CutScene);
    const int kind = sceneKind(*entry.CutScene);
    ASSERT_GE(kind, 1) << "the level's cut scene carries no City scene script";
    const double start = world->time().time - 2 * kDt * Time::timeScale();
    auto panelShown = [&] { return game->InstructionPannel->activeInHierarchy(); };

    if (kind == 6) {
        ASSERT_TRUE(secondsUntil(panelShown, 10.0));
        EXPECT_NEAR(world->time().time - start, 3.5, 0.1);
        EXPECT_FALSE(game->skipbutton->activeSelf());
        return;
    }
    EXPECT_FLOAT_EQ(Time::timeScale(), 2.0f);
    ASSERT_TRUE(entry.CallButton);
    GameObject& button = *entry.CallButton;
    auto* click = button.GetComponent<Button>();
    ASSERT_NE(click, nullptr);
    bool bound = false;
    for (const UIBinding& b : click->onClick)
        bound = bound || (b.component == "AttendCall" + std::to_string(kind) && b.operation == "AttendCall" &&
                          b.target.get() == entry.CutScene.get());
    EXPECT_TRUE(bound) << "the call button starts the scene's own call";
    ASSERT_EQ(button.transform().parent()->childCount(), 1) << "the call button's group holds the button alone";

    const Timing t = timingOf(kind);
    ASSERT_TRUE(secondsUntil([&] { return button.activeInHierarchy(); }, 120.0));
    const double at = world->time().time - start;
    EXPECT_GE(at, t.buttonFrom - 0.05);
    EXPECT_LE(at, t.buttonTo);
    EXPECT_FALSE(panelShown());

    invokeBindings(click->onClick, "call button");
    EXPECT_FALSE(button.activeSelf()) << "a tapped call button hides itself";
    const auto call = secondsUntil(panelShown, 60.0);
    ASSERT_TRUE(call);
    EXPECT_NEAR(*call, t.call, 0.1);
    EXPECT_EQ(game->InstructionText->text, entry.levelInstruction);
}

// Levels 7 to 10 open with a disaster (content_opening_scenes_test.cpp).
INSTANTIATE_TEST_SUITE_P(CityLevels, CityScene, ::testing::Range(0, 6),
                         [](const auto& level) { return "City" + std::to_string(level.param + 1); });

TEST(CityScenes, EachOfTheSixScenesOpensSomeCityLevel) {
    auto prefs = PrefsStore::inMemory();
    PlayerPrefs::use(prefs.get());
    {
        World world;
        const LoadReport r = SceneManager::loadNow(4);
        ASSERT_TRUE(r.ok) << r.text();
        GameObject* manager = world.findIncludingInactive("GameManager");
        ASSERT_NE(manager, nullptr);
        auto* game = manager->GetComponent<GameManager>();
        std::set<int> used;
        for (int i = 0; i < 6; ++i) {
            ASSERT_TRUE(game->buildInLevel(i));
            used.insert(sceneKind(*game->_ambulanceLevels[static_cast<std::size_t>(i)].CutScene));
        }
        EXPECT_EQ(used, (std::set<int>{1, 2, 3, 4, 5, 6}));
    }
    PlayerPrefs::use(nullptr);
}
