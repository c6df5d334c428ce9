// The front end's scenes, played the way a player would: from the splash
// by its buttons (taps through the hit test, or the Enter key) to the play
// scene, with the picks stored in the progress keys; locked modes and levels
// that can't be tapped; back buttons on Escape. And the key that taps a
// button: only on a fresh press, and only where the player can see it. The
// menu's rating row, its links and rating card, and the vehicle screen's
// loading bar.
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
#include "engine/ui/Text.h"
#include "engine/ui/UIInput.h"
#include "engine/platform/Application.h"
#include "game/ads/AdmobAdsManager.h"
#include "game/ads/LoadingDelayBottomBannar.h"
#include "game/ads/Ondisableloadingnative.h"
#include "game/ads/ShowAds.h"
#include "game/ui/WebLinks.h"
#include "game/progress/Progress.h"
#include "game/ui/Ui_Handler.h"
#include "game/ui/ButtonKey.h"
#include "game/ui/LevelSelection.h"
#include "packages/tween/ScalePulse.h"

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
        AdmobAdsManager::resetStatics();
        Ui_Handler::ModecheckPanal = Ui_Handler::LevelSelectioncheckPanal = 0;
    }
    void TearDown() override {
        AdmobAdsManager::resetStatics();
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
    // Whether a tap at the element's centre presses a button (and presses it).
    bool canTap(const std::string& path) {
        GameObject* go = world.findIncludingInactive(path);
        EXPECT_TRUE(go) << path;
        return go && world.system<UIInput>().tap(*go);
    }
    void runFor(double seconds) {
        for (double t = 0; t < seconds; t += kDt) world.step(kDt);
    }
    std::string text(const std::string& path) {
        GameObject* go = world.find(path);
        Text* t = go ? go->GetComponent<Text>() : nullptr;
        return t ? t->text : "<no text at " + path + ">";
    }
};

}  // namespace

// A first launch, tapped through as a player would (through the UI hit
// test): welcome, menu after its cover, City, level 1, the ambulance shown
// after the showcase, select, and the play scene with the picks stored.
TEST_F(FrontScenes, AFirstLaunchTapsThroughEveryScreenIntoCityLevelOne) {
    ASSERT_TRUE(SceneManager::loadNow(0).ok);
    tap("Splash/SplashCanvas/WelcomePanel/PlayButton");
    EXPECT_EQ(PlayerPrefs::GetInt("OpenedFirstTime"), 1);
    runFor(5.1);
    ASSERT_EQ(scene(), 1);
    EXPECT_FALSE(canTap("MenuCanvas/MainMenuPanal/PlayButton")) << "hidden behind the loading cover";
    runFor(10.2);
    EXPECT_EQ(text("MenuCanvas/CoinCounter/Coins"), "100");
    tap("MenuCanvas/MainMenuPanal/PlayButton");
    ASSERT_EQ(scene(), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("Mode"), 1) << "the mode screen stores City on entry";
    EXPECT_FALSE(canTap("LevelCanvas/ModeList/JungleMode")) << "locked";
    EXPECT_FALSE(canTap("LevelCanvas/ModeList/RampMode")) << "locked";
    tap("LevelCanvas/ModeList/CityMode");
    const std::string row = "LevelCanvas/LevelLists/CityLevels/Row/";
    EXPECT_FALSE(canTap(row + "Level2")) << "the lock cover catches the tap";
    EXPECT_EQ(scene(), 2);
    tap(row + "Level1");
    ASSERT_EQ(scene(), 3);
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentLevel"), 0);
    EXPECT_FALSE(world.findIncludingInactive("AmbulanceScreen/Canvas/Controls")->activeInHierarchy());
    runFor(3.2);
    tap("AmbulanceScreen/Canvas/Controls/SelectButton");
    runFor(6.1);
    EXPECT_EQ(SceneManager::activeScene().name, "Rodaz Arer Eviz (To Bake Light) 1");
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentVehicle"), 0);
}

// Modes opened by progress can be tapped; the level list comes back to the
// mode list, and another mode can then be chosen.
TEST_F(FrontScenes, ModesOpenByProgressAndBackFromAListAllowsAnotherChoice) {
    PlayerPrefs::SetInt("CurrentLevel", 4);   // City level 5 reached: Mega Ramp
    PlayerPrefs::SetInt("CurrentLevel3", 4);  // Mega Ramp level 5 reached: Jungle
    ASSERT_TRUE(SceneManager::loadNow("Level_Selection").ok);
    world.step(kDt);
    tap("LevelCanvas/ModeList/RampMode");
    EXPECT_EQ(PlayerPrefs::GetInt("Mode"), 3);
    EXPECT_TRUE(world.find("LevelCanvas/LevelLists/RampLevels")->activeInHierarchy());
    tap("LevelCanvas/LevelLists/RampLevels/BackButton");
    EXPECT_TRUE(world.find("LevelCanvas/ModeList")->activeInHierarchy());
    tap("LevelCanvas/ModeList/JungleMode");
    EXPECT_EQ(PlayerPrefs::GetInt("Mode"), 2);
    EXPECT_TRUE(world.find("LevelCanvas/LevelLists/JungleLevels")->activeInHierarchy());
}

// The level lists as LevelSelection reads them: thirty buttons, each with its
// lock cover (which catches taps) at child 2 and its marker at child 3, and
// the rewarded unlock of level k named "k" inside the lock.
TEST_F(FrontScenes, EveryLevelButtonHasItsLockAndMarkerWhereTheListLooksForThem) {
    ASSERT_TRUE(SceneManager::loadNow("Level_Selection").ok);
    auto* list = world.findObjectOfType<LevelSelection>(true);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->Levels.size(), 30u);
    for (std::size_t b = 0; b < 30; ++b) {
        GameObject* level = list->Levels[b].get();
        ASSERT_TRUE(level) << b;
        ASSERT_GE(level->transform().childCount(), 4) << level->path();
        GameObject& lock = level->transform().GetChild(LevelSelection::kLockChild)->gameObject();
        EXPECT_EQ(lock.name(), "Lock") << level->path();
        auto* cover = lock.GetComponent<Button>();
        EXPECT_TRUE(cover && !cover->interactable) << lock.path() << " catches taps";
        EXPECT_EQ(level->transform().GetChild(LevelSelection::kMarkerChild)->gameObject().name(), "Marker");
        EXPECT_TRUE(level->GetComponent<ScalePulse>()) << level->path();
        const auto& unlocks = b < 10 ? list->rewadedBtnsForCityLevel
                              : b < 20 ? list->RewadedBtnsForJungleLevel
                                       : list->RewadedBtnsforMegaRampLevel;
        GameObject* unlock = unlocks[b % 10].get();
        ASSERT_TRUE(unlock);
        EXPECT_EQ(unlock->name(), std::to_string(b % 10));
        EXPECT_EQ(unlock->transform().parent(), &lock.transform());
    }
}

// Every back, home and exit button of the front end answers Escape.
TEST_F(FrontScenes, BackAndHomeButtonsAnswerEscape) {
    struct Case {
        int scene;
        const char* path;
    };
    for (const Case& c : {Case{1, "MenuCanvas/MainMenuPanal/ExitButton"}, Case{1, "MenuCanvas/ExitPanal/NoButton"},
                          Case{1, "MenuCanvas/RatePanel/Card/CloseButton"}, Case{2, "LevelCanvas/ModeList/BackButton"},
                          Case{2, "LevelCanvas/LevelLists/CityLevels/BackButton"},
                          Case{2, "LevelCanvas/LevelLists/JungleLevels/BackButton"},
                          Case{2, "LevelCanvas/LevelLists/RampLevels/BackButton"},
                          Case{3, "AmbulanceScreen/Canvas/Controls/BackButton"},
                          Case{3, "StuntScreen/Canvas/Controls/BackButton"}}) {
        ASSERT_TRUE(SceneManager::loadNow(c.scene).ok);
        GameObject* go = world.findIncludingInactive(c.path);
        ASSERT_TRUE(go) << c.path;
        auto* key = go->GetComponent<ButtonKey>();
        ASSERT_TRUE(key) << c.path;
        EXPECT_EQ(key->key, "Escape") << c.path;
    }
}

TEST_F(FrontScenes, EnterTapsTheMainButtonOncePerPressNotAllTheWayThrough) {
    ASSERT_TRUE(SceneManager::loadNow(0).ok);
    world.step(kDt);
    Keyboard::setDown(Key::Enter, true);
    world.step(kDt);
    runFor(5.1);
    ASSERT_EQ(scene(), 1);
    runFor(10.2);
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

// The menu's quick rating row under PLAY: one to three stars thank the
// player, four or five offer SUBMIT, which opens the store page and empties
// the row again. The link under the cross-promotion card opens the maker's
// games, and the rating card takes the promotion banner down while it shows.
TEST_F(FrontScenes, TheMenusRatingRowAllGamesLinkAndRatingCardWork) {
    PlayerPrefs::SetInt("GM_FPS_D", 1);  // no loading cover
    Application::setUrlOpener([](const std::string&) { return true; });  // no browser
    Application::clearOpenedUrls();
    ASSERT_TRUE(SceneManager::loadNow(1).ok);
    const std::string row = "MenuCanvas/MainMenuPanal/StarRow/";
    auto shown = [&](const std::string& path) {
        GameObject* go = world.findIncludingInactive(path);
        EXPECT_TRUE(go) << path;
        return go && go->activeInHierarchy();
    };
    tap(row + "Star1");
    EXPECT_TRUE(shown(row + "Star1/Filled"));
    EXPECT_FALSE(shown(row + "Star2/Filled"));
    EXPECT_TRUE(shown(row + "ThanksText"));
    EXPECT_FALSE(shown(row + "SubmitButton"));
    tap(row + "Star3");
    EXPECT_TRUE(shown(row + "Star3/Filled"));
    EXPECT_FALSE(shown(row + "ThanksText"));
    ASSERT_TRUE(shown(row + "SubmitButton"));
    tap(row + "SubmitButton");
    ASSERT_EQ(Application::openedUrls().size(), 1u);
    EXPECT_EQ(Application::openedUrls()[0], linkFor(links::kStorePage, "", links::kDefaultStorePage));
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(shown(row + "Star" + std::to_string(i) + "/Filled")) << i;
    EXPECT_FALSE(shown(row + "SubmitButton"));

    tap("MenuCanvas/MainMenuPanal/AllGamesButton");
    ASSERT_EQ(Application::openedUrls().size(), 2u);
    EXPECT_EQ(Application::openedUrls()[1], "https://herorescue.example.org/games");

    const std::string promo = "MenuCanvas/MainMenuPanal/CrossPromo";
    ASSERT_TRUE(shown(promo));
    tap("MenuCanvas/MainMenuPanal/StarsButton");
    ASSERT_TRUE(shown("MenuCanvas/RatePanel"));
    EXPECT_FALSE(shown(promo)) << "down while the rating card shows";
    tap("MenuCanvas/RatePanel/Card/CloseButton");
    EXPECT_FALSE(shown("MenuCanvas/RatePanel"));
    EXPECT_TRUE(shown(promo));
    Application::clearOpenedUrls();
    Application::setUrlOpener({});
}

// The vehicle screen's cover after the choice: its bar fills with the medium
// banner up at the top left and left up, closes when full and takes the
// sponsored card with it; the cover stays until the play scene loads. The
// vehicle scene says it hides native ads; the level scene is one with ads.
TEST_F(FrontScenes, TheVehicleScreensLoadingBarClosesWithItsSponsoredCard) {
    PlayerPrefs::SetInt("Mode", 1);
    ASSERT_TRUE(SceneManager::loadNow(3).ok);
    world.step(kDt);
    EXPECT_TRUE(Log::contains("Hide All Ads"));
    for (const char* screen : {"AmbulanceScreen", "StuntScreen"}) {
        SCOPED_TRACE(screen);
        const std::string cover = std::string(screen) + "/Canvas/Loading";
        GameObject* loading = world.findIncludingInactive(cover);
        GameObject* progress = world.findIncludingInactive(cover + "/Progress");
        GameObject* native = world.findIncludingInactive(cover + "/Native");
        ASSERT_TRUE(loading && progress && native);
        auto* bar = progress->GetComponent<LoadingDelayBottomBannar>();
        ASSERT_TRUE(bar && bar->SliderBar && bar->loadingText);
        EXPECT_TRUE(bar->IsMediumRactangle && bar->IsMediumOnPanel);
        EXPECT_FALSE(bar->IsInterStitial || bar->IsRewardVideo) << "the screen shows its interstitial itself";
        auto* off = progress->GetComponent<Ondisableloadingnative>();
        ASSERT_TRUE(off && off->native.get() == native);
        // Stand in for the choice: the screen shows its cover.
        world.findIncludingInactive(screen)->SetActive(true);
        loading->SetActive(true);
        world.step(kDt);
        ASSERT_TRUE(native->activeInHierarchy() && progress->activeInHierarchy());
        for (int f = 0; f < 60 * 25 && progress->activeSelf(); ++f) world.step(kDt);
        EXPECT_FALSE(progress->activeSelf()) << "the bar closes when it is full";
        EXPECT_FALSE(native->activeSelf());
        EXPECT_TRUE(loading->activeSelf());
        EXPECT_FLOAT_EQ(bar->SliderBar->fillAmount(), 0.0f) << "emptied for the next run";
        loading->SetActive(false);
    }
    ASSERT_TRUE(SceneManager::loadNow(2).ok);
    world.step(kDt);
    EXPECT_NE(world.findObjectOfType<ShowAds>(true), nullptr);
}
