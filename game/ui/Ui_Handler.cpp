/*
 * Results, pauses and ways out of a level are handled here: each handler reads the mode from
 * Progress, switches panels and canvases, drives the ad manager and logs an event, the last only
 * when a mode is set. GamePause and Resume are joined by beforePause_, which holds what was on
 * when the pause began. Before a result panel is switched on, its figures have to be ready,
 * because its texts are filled on enable.
 */
#include "game/ui/Ui_Handler.h"

#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Log.h"
#include "engine/reflect/Reflect.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/ads/AdmobAdsManager.h"
#include "game/ads/CustomAnalytics.h"
#include "game/progress/Progress.h"
#include "game/rescue/FlyingCarController.h"
#include "game/rescue/GameManager.h"
#include "game/stunt/StuntGameManager.h"

#include "game/Layer.h"

namespace game {

HR_REGISTER_TYPE(Ui_Handler, [](auto& t) {
    t.field("Complete_Pannel", &Ui_Handler::Complete_Pannel);
    t.field("Fail_Pannel", &Ui_Handler::Fail_Pannel);
    t.field("Pause_Pannel", &Ui_Handler::Pause_Pannel);
    t.field("LoadingText", &Ui_Handler::LoadingText);
    t.field("Banner", &Ui_Handler::Banner);
    t.field("levelNo", &Ui_Handler::levelNo);
    t.field("game", &Ui_Handler::game);
    t.op("GameCompleted", &Ui_Handler::GameCompleted);
    t.op("GameFail", &Ui_Handler::GameFail);
    t.op("GamePause", &Ui_Handler::GamePause);
    t.op("Resume", &Ui_Handler::Resume);
    t.op("GameRestart", &Ui_Handler::GameRestart);
    t.op("Next", &Ui_Handler::Next);
    t.op("MainMenu", &Ui_Handler::MainMenu);
});

Handle<Ui_Handler> Ui_Handler::instance;
// Static, so the values outlive the scene change that destroys this object: Next sets them on the
// way out and MainMenu clears them to 0.
int Ui_Handler::ModecheckPanal = 0;
int Ui_Handler::LevelSelectioncheckPanal = 0;

namespace {

constexpr const char* kPlayScene = "Rodaz Arer Eviz (To Bake Light) 1";
constexpr const char* kMainMenuScene = "MainMenu";
// Build indices, to be kept in step with the build's scene order; GameRestart reaches the play
// scene by kPlayScene instead, Next by kPlaySceneIndex.
constexpr int kLevelSelectionIndex = 2;
constexpr int kPlaySceneIndex = 4;

bool isRescue(GameMode mode) { return mode == GameMode::City || mode == GameMode::Jungle; }
bool isPlayed(GameMode mode) { return mode != GameMode::None; }

void setActive(const Handle<GameObject>& object, bool on) {
    if (GameObject* go = object.get()) go->SetActive(on);
}

AdmobAdsManager* ads() { return AdmobAdsManager::Instance.get(); }

void setTimeCount(bool on) {
    if (AdmobAdsManager* m = ads()) m->TimeCount = on;
}

void showInterstitialAndBanner() {
    if (AdmobAdsManager* m = ads()) {
        m->ShowInterstitial();
        m->ShowMediumBanner(AdPosition::BottomLeft);
    }
}

void hideBannerAndLoadInterstitial() {
    if (AdmobAdsManager* m = ads()) {
        m->hideMediumBanner();
        m->LoadInterstitial();
    }
}

// The result event: prefix, the mode name, "_Level_" and the level key of the
// mode as it reads now; to analytics and the debug log.
void logResult(std::string_view prefix, GameMode mode) {
    // modeName() is given no mode while the number comes from the argument, so the two agree only
    // if the caller passes the current mode. With level key 3 a failure reads "Fail_Level_", the
    // mode name, then "_Level_3".
    const std::string name =
        std::string(prefix) + Progress::modeName() + "_Level_" + std::to_string(Progress::currentLevel(mode));
    CustomAnalytics::LogEvent(name);
    Log::info(name);
}

// Freezes the stunt car where it is, or lets it go again.
void freezeStuntCar(bool frozen) {
    StuntGameManager* stunt = StuntGameManager::instance.get();
    if (!stunt) return;
    // A kinematic body is not moved by forces or gravity, so the car hangs where it was while time
    // goes on running.
    Rigidbody* body = stunt->mainCar ? stunt->mainCar->GetComponent<Rigidbody>() : nullptr;
    if (body)
        body->setIsKinematic(frozen);
    else
        Log::warning("Ui_Handler: the stunt car (StuntGameManager.mainCar) has no rigid body to freeze or release");
}

// The wired rescue level controller, or null with one line naming it.
GameManager* rescueOf(const Ui_Handler& ui, std::string_view op) {
    GameManager* g = ui.game.get();
    if (!g)
        Log::warningf("Ui_Handler: {}: game (the rescue level controller) is not set; its controls stay as they are",
                      op);
    return g;
}

}  // namespace

// Published in Awake, ahead of the first Update, as TimerScript and the panel texts look the
// handler up here.
void Ui_Handler::Awake() { instance = this; }

void Ui_Handler::Start() {
    if (AdmobAdsManager* m = ads()) {
        m->LoadInterstitial();
        m->hideCustomSmallBanner();
    }
}

// ------------------------------------------------------------------ completion and failure

void Ui_Handler::GameCompleted() {
    // Stopped first, so the countdown cannot also fail a level that is already finished.
    setTimeCount(false);
    const GameMode mode = Progress::mode();
    if (!isPlayed(mode)) return;

    GameManager* g = rescueOf(*this, "completion");
    // -1 means no controller gave a level: completeLevel is then skipped and coinsEarned comes to
    // 0, but the completion panel still opens.
    int level = -1;
    if (mode == GameMode::MegaRamp) {
        if (StuntGameManager* stunt = StuntGameManager::instance.get())
            level = stunt->currentLevel;
        else
            Log::warning("Ui_Handler: completion: no stunt level controller (StuntGameManager); nothing unlocked");
    } else if (g) {
        // The rescue levels share one numbering, with Jungle from kFirstJungleLevel on, while
        // Progress counts each mode from 0: a LevelCount of kFirstJungleLevel + 2 is Jungle level
        // 2.
        level = mode == GameMode::Jungle ? g->LevelCount - GameManager::kFirstJungleLevel : g->LevelCount;
    }
    // The payment is taken as a difference around completeLevel, which leaves the pay rule to
    // Progress: 500 before and 2300 after make 1800, and a level that pays nothing makes 0.
    const int coinsBefore = Progress::coins();
    const bool unlocked = level >= 0 && Progress::completeLevel(mode, level);
    coinsEarned = Progress::coins() - coinsBefore;
    if (unlocked && g) {
        setActive(g->PlayerCanvas, false);
        setActive(g->VehicleCanvas, false);
    }
    if (g) {
        setActive(g->VehicleMinimap, false);
        setActive(g->VehicleCanvas, false);
    }
    setActive(Complete_Pannel, true);
    showInterstitialAndBanner();
    logResult("Success_Level_", mode);
}

void Ui_Handler::GameFail() {
    setTimeCount(false);
    const GameMode mode = Progress::mode();
    if (!isPlayed(mode)) {
        showInterstitialAndBanner();
        return;
    }
    GameManager* g = rescueOf(*this, "failure");
    if (g) {
        // In Mega Ramp mode the rescue controller never started: only the
        // driving controls are its business then.
        if (isRescue(mode) || GameManager::instance) {
            setActive(g->VehicleMinimap, false);
            setActive(g->PlayerCanvas, false);
        }
        setActive(g->VehicleCanvas, false);
    }
    // A caller with a reason to give sets failReason before calling GameFail; an empty one shows
    // kUnknown.
    setActive(Fail_Pannel, true);
    setActive(Banner, false);
    logResult("Fail_Level_", mode);
    showInterstitialAndBanner();
}

// ------------------------------------------------------------------ pause and resume

void Ui_Handler::GamePause() {
    GameManager* wired = game.get();
    const AdmobAdsManager* m = ads();
    // A second press while the pause panel is open must not take a new snapshot: by then the pause
    // has switched things off, and Resume would not bring them back.
    if (!Pause_Pannel || !Pause_Pannel->activeSelf())
        beforePause_ = BeforePause{wired && wired->VehicleMinimap && wired->VehicleMinimap->activeSelf(),
                                   wired && wired->VehicleCanvas && wired->VehicleCanvas->activeSelf(),
                                   m && m->TimeCount};
    setTimeCount(false);
    const GameMode mode = Progress::mode();
    if (!isPlayed(mode)) {
        showInterstitialAndBanner();
        return;
    }
    GameManager* g = rescueOf(*this, "pause");
    if (mode == GameMode::MegaRamp) {
        // Mega Ramp pauses by freezing the car, so game time runs on at normal speed; the rescue
        // branch leaves the time scale as it is.
        Time::setTimeScale(1.0f);
        if (GameManager::instance) {
            if (g) setActive(g->VehicleMinimap, false);
            setActive(Banner, false);
        }
        freezeStuntCar(true);
    } else {
        if (g) setActive(g->VehicleMinimap, false);
        setActive(Banner, false);
    }
    setActive(Pause_Pannel, true);
    if (g) setActive(g->VehicleCanvas, false);
    logResult("Pasue_Level_", mode);
    showInterstitialAndBanner();
}

void Ui_Handler::Resume() {
    // Resuming gives back what the pause took (all of it when nothing was
    // paused): the countdown, the minimap and the driving controls each come
    // back only if they were on, so a level's opening stays as it was.
    const BeforePause before = beforePause_.value_or(BeforePause{true, true, true});
    // Used once: a further Resume without a new pause falls back to all true.
    beforePause_.reset();
    setTimeCount(before.countdown);
    setActive(Pause_Pannel, false);
    const GameMode mode = Progress::mode();
    GameManager* g = rescueOf(*this, "resume");
    if (mode == GameMode::MegaRamp)
        freezeStuntCar(false);
    else if (GameManager::instance && g && before.minimap)
        setActive(g->VehicleMinimap, true);
    if (isPlayed(mode)) logResult("Resume_Level_", mode);

    // On foot the robot is active; flying, the flying ambulance is. Otherwise
    // the player drives the ground ambulance and its controls come back.
    if (g) {
        const GameObject* robot = g->Player.get();
        const FlyingCarController* fly = g->flyController.get();
        const GameObject* flying = fly ? fly->MianFlyingAmbulance.get() : nullptr;
        // Both must be wired and inactive for the ground ambulance to count as driven; with either
        // handle empty the controls are not switched on.
        if (robot && !robot->activeInHierarchy() && flying && !flying->activeInHierarchy() && before.drivingControls)
            setActive(g->VehicleCanvas, true);
    }

    Time::setTimeScale(1.0f);
    setActive(LoadingText, true);
    hideBannerAndLoadInterstitial();
}

// ------------------------------------------------------------------ ways out

void Ui_Handler::GameRestart() {
    const GameMode mode = Progress::mode();
    if (!isPlayed(mode)) {
        setActive(LoadingText, true);
        return;
    }
    // The load takes effect at the end of the frame, so the lines below still run in this scene;
    // Next and MainMenu count on the same.
    SceneManager::LoadScene(kPlayScene);
    Time::setTimeScale(1.0f);
    logResult("Restart_Level_", mode);
    setActive(LoadingText, true);
}

void Ui_Handler::Next() {
    const GameMode mode = Progress::mode();
    if (isPlayed(mode)) {
        if (Progress::nextLevel(mode) == NextLevelResult::ModeFinished) {
            // A finished mode goes back to level selection, with its number left in ModecheckPanal
            // for after the load; otherwise the play scene is loaded again.
            ModecheckPanal = static_cast<int>(mode);
            LevelSelectioncheckPanal = 0;
            SceneManager::LoadScene(kLevelSelectionIndex);
            if (AdmobAdsManager* m = ads()) m->hideMediumBanner();
        } else {
            if (mode == GameMode::MegaRamp) LevelSelectioncheckPanal = 3;
            SceneManager::LoadScene(kPlaySceneIndex);
        }
    }
    setActive(LoadingText, true);
    Time::setTimeScale(1.0f);
    if (isPlayed(mode)) logResult("Next_Level_", mode);
    hideBannerAndLoadInterstitial();
}

void Ui_Handler::MainMenu() {
    const GameMode mode = Progress::mode();
    if (isPlayed(mode)) {
        SceneManager::LoadScene(kMainMenuScene);
        Time::setTimeScale(1.0f);
        logResult("Home_Level_", mode);
    }
    // Cleared even with no mode set, so nothing left by an earlier Next carries over.
    ModecheckPanal = 0;
    LevelSelectioncheckPanal = 0;
    hideBannerAndLoadInterstitial();
}

}  // namespace game
