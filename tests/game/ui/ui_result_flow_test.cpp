// The result controller: every way a level ends or is left, with its event,
// its scene load, the panel choice it leaves for the level-selection scene,
// the progress it changes and the ads it asks for; the stunt car frozen by a
// pause; the driving controls brought back by a resume.
#include "../rescue/rescue_spine_fixture.h"

#include "engine/io/ContentPaths.h"
#include "engine/scenes/SceneManager.h"
#include "support/test_temp_dir.h"

#include <fstream>

using namespace spinetest;

namespace {

// Five one-object scenes under the game's scene names, so a test sees which
// scene a result operation loads.
struct ResultWorld : PlayWorld {
    // Holds the scene files for one test. ContentPaths points into it while the test runs.
    TestTempDir content;

    void SetUp() override {
        PlayWorld::SetUp();
        const auto scenes = content.path() / "scenes";
        std::filesystem::create_directories(scenes);
        // The position in this array is the build index, so Level_Selection is 2 and the play
        // scene, the last name, is 4.
        const char* names[] = {"Splash", "MainMenu", "Level_Selection", "Cars_Selection",
                               "Rodaz Arer Eviz (To Bake Light) 1"};
        std::string list = R"({"scenes": [)";
        for (int i = 0; i < 5; ++i) {
            const std::string file = "scene" + std::to_string(i) + ".json";
            // The stream is a temporary, so the file is flushed and closed at the end of the
            // statement, before anything reads it. For i = 0 it holds one object named Scene0.
            std::ofstream(scenes / file) << R"({"objects": [{"name": "Scene)" << i << R"("}]})";
            list += std::string(i ? "," : "") + R"({"index": )" + std::to_string(i) + R"(, "name": ")" + names[i] +
                    R"(", "file": ")" + file + R"("})";
        }
        std::ofstream(scenes / "build.json") << list << "]}";
        // Set only after the scene files and build.json are complete.
        ContentPaths::setRoot(content.path());
    }
    void TearDown() override {
        PlayWorld::TearDown();
        // Without this, later tests would look for their content in this test's temporary
        // directory.
        ContentPaths::resetRoot();
    }

    // Counts every event whose name contains "_Level_", whatever the operation. A second or
    // wrongly named result event then shows up, not just the absence of the expected one.
    int resultEvents() const {
        int n = 0;
        for (const auto& e : analytics.events()) n += e.name.find("_Level_") != std::string::npos;
        return n;
    }
    bool mediumBannerAtBottomLeft() {
        // Matches on the medium banner's unit id, since other banners may be up too. With no
        // medium banner the result is false.
        for (const auto& b : net().banners())
            if (b.unitId == ads->ADMOB_ID.ADMOB_MEDIUMBANNER_AD_ID) return b.position == AdPosition::BottomLeft;
        return false;
    }

    // A level of `mode` at stored level `stored`, played: the rescue
    // controller started in City and Jungle mode, the stunt controller in
    // Mega Ramp mode.
    void playLevel(int mode, int stored, int counter = 0) {
        store(mode, stored);
        // Mode 0 stands for no mode chosen. It has no counter key, so the counter is written only
        // for modes 1 to 3.
        if (mode >= 1 && mode <= 3) PlayerPrefs::SetInt(Progress::counterKey(static_cast<GameMode>(mode)), counter);
        buildPlayScene();
        if (mode == 1 || mode == 2) {
            startLevel();
            game->GamePlay();
        } else {
            if (mode == 3) addStuntController(stored);
            frames(1);
        }
        // Starting a level may log events of its own. Clearing them here leaves only those of the
        // operation under test.
        analytics.clear();
    }
};

// ShowBoth expects an interstitial and the medium banner to be shown. HideAndLoad expects the
// banner hidden and an interstitial loaded but not shown. None expects no shows or loads.
enum class Ads { None, ShowBoth, HideAndLoad };
// The operations write panel choices from 0 to 3, so 5 can remain only if a choice wasn't touched.
constexpr int kUnchanged = 5;  // panel choice before the operation

struct ResultCase {
    const char* name;
    void (Ui_Handler::*op)();
    // stored is the level being played and counter the mode's unlock counter. They are separate
    // because a level can be replayed after later ones have opened.
    int mode, stored, counter;
    const char* event;  // "" for none
    const char* panel;  // "Complete", "Fail", "Pause" or ""
    const char* scene;  // "" for none
    // The values expected in ModecheckPanal and LevelSelectioncheckPanal after the operation, in
    // that order.
    int modeCheck, levelCheck;
    int storedAfter;
    int counterAfter, coinsAfter;
    bool timeCountAfter, loadingShown;
    Ads ads;
    bool scaleBackToOne;
};

// Lets GoogleTest print a failing row by its name instead of dumping its bytes.
std::ostream& operator<<(std::ostream& os, const ResultCase& c) { return os << c.name; }

// Completion raises the counter and pays 1800 coins whichever level was played: City 3 with the
// counter at 3 gives 4, and played again at 4 it gives 5. At 9 there is nothing left to open, so
// neither changes. Next moves the stored level from 4 to 5 but leaves the counter alone; from
// level 9 it goes to Level_Selection with the mode's number as the mode panel and 0 as the level
// panel. Without a mode, no event is logged and no scene loads.
const ResultCase kCases[] = {
    // completion: the unlock rule, the panel, interstitial and banner
    {"CompleteCity3", &Ui_Handler::GameCompleted, 1, 3, 3, "Success_Level__Level_3", "Complete", "", kUnchanged,
     kUnchanged, 3, 4, 1800, false, false, Ads::ShowBoth, false},
    {"CompleteCity3Again", &Ui_Handler::GameCompleted, 1, 3, 4, "Success_Level__Level_3", "Complete", "", kUnchanged,
     kUnchanged, 3, 5, 1800, false, false, Ads::ShowBoth, false},
    {"CompleteCity9", &Ui_Handler::GameCompleted, 1, 9, 9, "Success_Level__Level_9", "Complete", "", kUnchanged,
     kUnchanged, 9, 9, 0, false, false, Ads::ShowBoth, false},
    {"CompleteJungle5", &Ui_Handler::GameCompleted, 2, 5, 5, "Success_Level__Level_5", "Complete", "", kUnchanged,
     kUnchanged, 5, 6, 1800, false, false, Ads::ShowBoth, false},
    {"CompleteRamp4", &Ui_Handler::GameCompleted, 3, 4, 4, "Success_Level__Level_4", "Complete", "", kUnchanged,
     kUnchanged, 4, 5, 1800, false, false, Ads::ShowBoth, false},
    // failure and pause
    {"FailCity2", &Ui_Handler::GameFail, 1, 2, 2, "Fail_Level__Level_2", "Fail", "", kUnchanged, kUnchanged, 2, 2, 0,
     false, false, Ads::ShowBoth, false},
    {"FailRamp6", &Ui_Handler::GameFail, 3, 6, 6, "Fail_Level__Level_6", "Fail", "", kUnchanged, kUnchanged, 6, 6, 0,
     false, false, Ads::ShowBoth, false},
    {"FailNoMode", &Ui_Handler::GameFail, 0, 2, 0, "", "", "", kUnchanged, kUnchanged, 2, 0, 0, false, false,
     Ads::ShowBoth, false},
    {"PauseJungle1", &Ui_Handler::GamePause, 2, 1, 1, "Pasue_Level__Level_1", "Pause", "", kUnchanged, kUnchanged, 1,
     1, 0, false, false, Ads::ShowBoth, false},
    {"ResumeCity4", &Ui_Handler::Resume, 1, 4, 4, "Resume_Level__Level_4", "", "", kUnchanged, kUnchanged, 4, 4, 0,
     true, true, Ads::HideAndLoad, true},
    // the ways out
    {"RestartCity4", &Ui_Handler::GameRestart, 1, 4, 4, "Restart_Level__Level_4", "",
     "Rodaz Arer Eviz (To Bake Light) 1", kUnchanged, kUnchanged, 4, 4, 0, true, true, Ads::None, true},
    {"RestartNoMode", &Ui_Handler::GameRestart, 0, 4, 0, "", "", "", kUnchanged, kUnchanged, 4, 0, 0, true, true,
     Ads::None, false},
    {"NextCity4", &Ui_Handler::Next, 1, 4, 4, "Next_Level__Level_5", "", "Rodaz Arer Eviz (To Bake Light) 1",
     kUnchanged, kUnchanged, 5, 4, 0, true, true, Ads::HideAndLoad, true},
    {"NextJungle9", &Ui_Handler::Next, 2, 9, 9, "Next_Level__Level_9", "", "Level_Selection", 2, 0, 9, 9, 0, true,
     true, Ads::HideAndLoad, true},
    {"NextRamp4", &Ui_Handler::Next, 3, 4, 4, "Next_Level__Level_5", "", "Rodaz Arer Eviz (To Bake Light) 1",
     kUnchanged, 3, 5, 4, 0, true, true, Ads::HideAndLoad, true},
    {"NextRamp9", &Ui_Handler::Next, 3, 9, 9, "Next_Level__Level_9", "", "Level_Selection", 3, 0, 9, 9, 0, true, true,
     Ads::HideAndLoad, true},
    // a stored level no screen writes reads as the last one
    {"NextCity42", &Ui_Handler::Next, 1, 42, 9, "Next_Level__Level_9", "", "Level_Selection", 1, 0, 42, 9, 0, true,
     true, Ads::HideAndLoad, true},
    {"HomeJungle2", &Ui_Handler::MainMenu, 2, 2, 2, "Home_Level__Level_2", "", "MainMenu", 0, 0, 2, 2, 0, true, false,
     Ads::HideAndLoad, true},
    {"HomeNoMode", &Ui_Handler::MainMenu, 0, 2, 0, "", "", "", 0, 0, 2, 0, 0, true, false, Ads::HideAndLoad, false},
};

// Uses WithParamInterface rather than TestWithParam because ResultWorld already brings in the
// GoogleTest base class, and a second one would be ambiguous.
struct ResultOperation : ResultWorld, ::testing::WithParamInterface<ResultCase> {};

}  // namespace

TEST_P(ResultOperation, LogsItsEventLoadsItsSceneAndLeavesItsPanelChoice) {
    const ResultCase& c = GetParam();
    playLevel(c.mode, c.stored, c.counter);
    Ui_Handler::ModecheckPanal = kUnchanged;
    Ui_Handler::LevelSelectioncheckPanal = kUnchanged;
    // Starts at the value that makes a change visible: Resume has to turn it on, while completion,
    // failure and pause have to turn it off.
    ads->TimeCount = c.op != &Ui_Handler::Resume;
    // Resume is given an open pause panel so that the check below proves it closes the panel.
    if (c.op == &Ui_Handler::Resume) ui->Pause_Pannel->SetActive(true);
    // A scale that is neither 0 nor 1 shows whether the operation set it back to 1 or left it
    // alone.
    Time::setTimeScale(2.0f);
    // Taken after the level has started, so the ad calls of the start aren't counted against the
    // operation.
    const AdCalls before = AdCalls::now();

    Ui_Handler* handler = ui;
    (handler->*c.op)();

    const std::string event = c.event;
    EXPECT_EQ(resultEvents(), event.empty() ? 0 : 1);
    if (!event.empty()) {
        EXPECT_EQ(events(event), 1);
        EXPECT_EQ(Log::count(event), 1) << "also on the debug log";
    }
    const std::string panel = c.panel;
    EXPECT_EQ(ui->Complete_Pannel->activeSelf(), panel == "Complete");
    EXPECT_EQ(ui->Fail_Pannel->activeSelf(), panel == "Fail");
    EXPECT_EQ(ui->Pause_Pannel->activeSelf(), panel == "Pause");
    EXPECT_EQ(ui->LoadingText->activeSelf(), c.loadingShown);
    EXPECT_EQ(ads->TimeCount, c.timeCountAfter);
    EXPECT_EQ(Ui_Handler::ModecheckPanal, c.modeCheck);
    EXPECT_EQ(Ui_Handler::LevelSelectioncheckPanal, c.levelCheck);
    // Without a mode the stored level is checked under City's key, where FailNoMode must still
    // find its 2.
    const auto mode = static_cast<GameMode>(c.mode >= 1 && c.mode <= 3 ? c.mode : 1);
    EXPECT_EQ(PlayerPrefs::GetInt(Progress::levelKey(mode)), c.storedAfter);
    if (c.mode >= 1 && c.mode <= 3) {
        EXPECT_EQ(PlayerPrefs::GetInt(Progress::counterKey(mode)), c.counterAfter);
    }
    EXPECT_EQ(Progress::coins(), c.coinsAfter);
    // In these rows coins are paid only when a level opens, and the new counter is the index of
    // that level. CompleteCity3 ends with the counter at 4, so level 4 must be open.
    if (c.coinsAfter > 0) {
        EXPECT_TRUE(Progress::isLevelOpen(mode, c.counterAfter)) << "the next level opened";
    }
    EXPECT_FLOAT_EQ(Time::timeScale(), c.scaleBackToOne ? 1.0f : 2.0f);

    // Scene loads wait for the end of the frame. Where no load was requested no scene is active,
    // and the name compares equal to "".
    frames(1);
    const std::string scene = c.scene;
    EXPECT_EQ(SceneManager::activeScene().name, scene) << "the scene loaded at the end of the frame";
    // Taken after the frame, so that ad calls made during it are included.
    const AdCalls ad = AdCalls::now().since(before);
    switch (c.ads) {
        case Ads::ShowBoth:
            EXPECT_EQ(ad.interstitialShows, 1);
            EXPECT_EQ(ad.mediumShows, 1);
            EXPECT_TRUE(mediumBannerAtBottomLeft());
            break;
        case Ads::HideAndLoad:
            // The banner may be hidden more than once, so only a minimum is checked. The
            // interstitial must be loaded exactly once.
            EXPECT_GE(ad.mediumHides, 1);
            EXPECT_EQ(ad.interstitialShows, 0);
            EXPECT_EQ(ad.interstitialLoads, 1);
            break;
        case Ads::None:
            EXPECT_EQ(ad.interstitialShows + ad.mediumShows + ad.interstitialLoads, 0);
            break;
    }
}

// Each row's name becomes part of its test name, so names must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(UiResultFlow, ResultOperation, ::testing::ValuesIn(kCases),
                         [](const auto& p) { return std::string(p.param.name); });

using UiResultFlow = ResultWorld;

TEST_F(UiResultFlow, FirstFrameLoadsAnInterstitialAndHidesTheCustomBanner) {
    buildPlayScene();
    // Taken between building the scene and its first frame, so only calls made by that frame are
    // counted.
    const AdCalls before = AdCalls::now();
    frames(1);
    const AdCalls ad = AdCalls::now().since(before);
    EXPECT_EQ(Ui_Handler::instance.get(), ui);
    EXPECT_EQ(ad.interstitialLoads, 1);
    EXPECT_EQ(ad.customSmallHides, 1);
}

TEST_F(UiResultFlow, CompletionHidesTheOnFootControlsOnlyWhenItUnlocks) {
    // The same level is completed with the counter at 3, which opens level 4, and at 9, where
    // nothing is left to open.
    for (int counter : {3, 9}) {
        SCOPED_TRACE(counter);
        restartGame();
        clearStatics();
        PlayerPrefs::SetInt("Coins", 0);
        playLevel(1, 3, counter);
        // Switched on by hand, since otherwise a canvas that was already off would pass as hidden.
        game->PlayerCanvas->SetActive(true);
        ui->GameCompleted();
        EXPECT_EQ(game->PlayerCanvas->activeSelf(), counter == 9) << "counter 9 unlocks nothing";
        // The driving controls go in both cases; only the on-foot controls depend on the unlock.
        EXPECT_FALSE(game->VehicleCanvas->activeSelf());
        EXPECT_FALSE(game->VehicleMinimap->activeSelf());
    }
}

TEST_F(UiResultFlow, FailureAndPauseHideTheRescueControls) {
    for (const bool pause : {false, true}) {
        restartGame();
        clearStatics();
        playLevel(1, 0);
        // The level has to start with the driving controls up, or the checks for hiding them would
        // prove nothing.
        ASSERT_TRUE(game->VehicleCanvas->activeSelf());
        ASSERT_TRUE(game->VehicleMinimap->activeSelf());
        game->PlayerCanvas->SetActive(true);
        if (pause)
            ui->GamePause();
        else
            ui->GameFail();
        EXPECT_FALSE(game->VehicleCanvas->activeSelf());
        EXPECT_FALSE(game->VehicleMinimap->activeSelf());
        EXPECT_FALSE(ui->Banner->activeSelf());
        EXPECT_EQ(game->PlayerCanvas->activeSelf(), pause) << "failure hides it too";
    }
}

TEST_F(UiResultFlow, PauseInMegaRampFreezesTheStuntCarAndResumeLetsItGo) {
    playLevel(3, 2);
    auto* body = StuntGameManager::instance->mainCar->GetComponent<Rigidbody>();
    ASSERT_FALSE(body->isKinematic());
    Time::setTimeScale(2.0f);

    ui->GamePause();
    EXPECT_TRUE(body->isKinematic());
    // Unlike the rescue pause in PauseJungle1, which leaves the scale at 2, this one sets it to 1.
    // Time goes on running, so it is the kinematic body that holds the car.
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_TRUE(ui->Pause_Pannel->activeSelf());
    EXPECT_TRUE(ui->Banner->activeSelf()) << "without a started rescue controller the banner area stays";
    EXPECT_FALSE(game->VehicleCanvas->activeSelf());
    frames(10);
    EXPECT_TRUE(body->isKinematic()) << "the world runs on, the car stays put";

    ui->Resume();
    EXPECT_FALSE(body->isKinematic());
    EXPECT_FALSE(ui->Pause_Pannel->activeSelf());
    EXPECT_EQ(events("Resume_Level__Level_2"), 1);
}

TEST_F(UiResultFlow, ResumeBringsTheDrivingControlsBackOnlyWhileDrivingOnTheGround) {
    struct Case {
        const char* what;
        bool robotActive, flying, controlsBack;
    } cases[] = {
        {"driving", false, false, true},
        {"on foot", true, false, false},
        {"flying", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restartGame();
        clearStatics();
        playLevel(1, 0);
        ui->GamePause();
        // Set between pause and resume, because Resume decides from the state it finds when it is
        // called.
        robot->SetActive(c.robotActive);
        fly->MianFlyingAmbulance->SetActive(c.flying);
        ui->Resume();
        EXPECT_EQ(game->VehicleCanvas->activeSelf(), c.controlsBack);
        // The minimap comes back in all three cases, on foot and flying included; only the driving
        // controls depend on the state.
        EXPECT_TRUE(game->VehicleMinimap->activeSelf());
        EXPECT_TRUE(ads->TimeCount);
    }
}
