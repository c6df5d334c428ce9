// The stand-in front end, played the way a player would: from the splash
// scene by its buttons (taps, or the Enter key) to the play scene, with the
// level picked on the way stored in the progress keys. And the key that taps
// a button: only on a fresh press, and only where the player can see it.
#include "engine/core/World.h"
#include "engine/platform/Keyboard.h"
#include "engine/platform/Log.h"
#include "engine/platform/Screen.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIInput.h"
#include "game/progress/Progress.h"
#include "game/ui/ButtonKey.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace packages;
using namespace game;

namespace {

constexpr double kDt = 1.0 / 60.0;

struct FrontScenes : ::testing::Test {
    PrefsStore store;
    World world;
    void SetUp() override {
        PlayerPrefs::use(&store);
        Screen::reset();
        Screen::setNative(1280, 720);
        Keyboard::releaseAll();
        Log::clear();
    }
    void TearDown() override {
        Keyboard::releaseAll();
        Screen::reset();
        PlayerPrefs::use(nullptr);
    }
    int scene() const { return SceneManager::activeScene().buildIndex; }
    // Taps the button at `path` of the current scene and runs the frame that loads what it asked for.
    void tap(const std::string& path) {
        world.step(kDt);  // the scene's first frame
        GameObject* button = world.find(path);
        ASSERT_TRUE(button) << path << " in scene " << scene();
        EXPECT_TRUE(world.system<UIInput>().tap(*button)) << path << " is not a button a player can tap";
        world.step(kDt);
    }
};

}  // namespace

TEST_F(FrontScenes, EachScreenLeadsToTheNextAndThePickedLevelIsStored) {
    ASSERT_TRUE(SceneManager::loadNow(0).ok);
    tap("TitleCanvas/PlayButton");
    ASSERT_EQ(scene(), 1);
    tap("Canvas/PlayButton");
    ASSERT_EQ(scene(), 2);
    tap("Canvas/City/Level3");
    ASSERT_EQ(scene(), 3);
    EXPECT_EQ(PlayerPrefs::GetInt("Mode"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentLevel"), 2);
    EXPECT_EQ(Progress::unlockCounter(GameMode::City), 2);
    tap("Canvas/DriveButton");
    EXPECT_EQ(SceneManager::activeScene().name, "Rodaz Arer Eviz (To Bake Light) 1");
}

TEST_F(FrontScenes, ModeButtonsStartLevelOneOfTheirModeAndBackGoesBack) {
    struct Case {
        const char* button;
        int mode;
        const char* levelKey;
    };
    for (const Case& c : {Case{"Canvas/City/ModeButton", 1, "CurrentLevel"},
                          Case{"Canvas/Jungle/ModeButton", 2, "CurrentLevel2"},
                          Case{"Canvas/Jungle/Level10", 2, "CurrentLevel2"}}) {
        PlayerPrefs::SetInt(c.levelKey, 4);
        ASSERT_TRUE(SceneManager::loadNow("Level_Selection").ok);
        tap(c.button);
        EXPECT_EQ(scene(), 3) << c.button;
        EXPECT_EQ(PlayerPrefs::GetInt("Mode"), c.mode) << c.button;
        EXPECT_EQ(PlayerPrefs::GetInt(c.levelKey), std::string(c.button).ends_with("10") ? 9 : 0) << c.button;
    }
    tap("Canvas/BackButton");
    EXPECT_EQ(scene(), 2);
    tap("Canvas/BackButton");
    EXPECT_EQ(scene(), 1);
}

TEST_F(FrontScenes, EnterTapsTheMainButtonOncePerPressNotAllTheWayThrough) {
    ASSERT_TRUE(SceneManager::loadNow(0).ok);
    world.step(kDt);
    Keyboard::setDown(Key::Enter, true);
    world.step(kDt);
    world.step(kDt);
    ASSERT_EQ(scene(), 1);
    for (int i = 0; i < 30; ++i) world.step(kDt);
    EXPECT_EQ(scene(), 1) << "the key still held from the splash does not tap the menu's button";
    Keyboard::setDown(Key::Enter, false);
    world.step(kDt);
    Keyboard::setDown(Key::Enter, true);
    world.step(kDt);
    world.step(kDt);
    EXPECT_EQ(scene(), 2);
}

// A button with a key, on a canvas, and a shade on a canvas above it.
struct ButtonKeyTest : FrontScenes {
    int taps = 0;
    Button* button = nullptr;
    GameObject* shade = nullptr;
    GameObject* element(const char* name, int order, glm::vec2 size) {
        GameObject& canvas = world.createObject(std::string(name) + "Canvas");
        canvas.AddComponent<RectTransform>();
        canvas.AddComponent<Canvas>()->sortingOrder = order;
        GameObject& go = world.createObject(name, &canvas.transform());
        go.AddComponent<RectTransform>()->place({0.5f, 0.5f}, {0, 0}, size);
        go.AddComponent<Image>();
        return &go;
    }
    void SetUp() override {
        FrontScenes::SetUp();
        GameObject* b = element("Button", 0, {200, 80});
        button = b->AddComponent<Button>();
        button->clickListeners.push_back([this] { ++taps; });
        b->AddComponent<ButtonKey>()->key = "E";
        shade = element("Shade", 10, {1280, 720});
        shade->SetActive(false);
        world.step(kDt);
    }
    void press() {
        Keyboard::setDown(Key::E, true);
        world.step(kDt);
        Keyboard::setDown(Key::E, false);
        world.step(kDt);
    }
};

TEST_F(ButtonKeyTest, TapsOnEachPressOnlyWhileTheButtonCanBeTapped) {
    press();
    press();
    EXPECT_EQ(taps, 2);

    shade->SetActive(true);
    press();
    EXPECT_EQ(taps, 2) << "covered by a shade";
    shade->SetActive(false);

    button->interactable = false;
    press();
    EXPECT_EQ(taps, 2) << "not interactable";
    button->interactable = true;

    // Held while the button was hidden: showing it doesn't tap it.
    button->gameObject().SetActive(false);
    Keyboard::setDown(Key::E, true);
    world.step(kDt);
    button->gameObject().SetActive(true);
    world.step(kDt);
    world.step(kDt);
    EXPECT_EQ(taps, 2);
    Keyboard::setDown(Key::E, false);
    world.step(kDt);
    press();
    EXPECT_EQ(taps, 3);
}
