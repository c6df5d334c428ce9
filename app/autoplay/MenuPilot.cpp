/*
 * Walks the menus by deciding afresh from what is on screen. beforeFrame() checks the time limit
 * and the pause between taps, then walk() deals with the consent form, an ad and the reward's
 * loading panel before it hands over to the handler for the active scene. The handlers keep no
 * record of steps taken, so a tap that did nothing is tried again on a later look. They press
 * through tap(), which also sets the pause. Arrived and Failed are final: beforeFrame() does
 * nothing more in either.
 */
#include "app/autoplay/MenuPilot.h"

#include <fmt/format.h>

#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIInput.h"
#include "game/progress/Progress.h"
#include "game/ui/Cars_Selection.h"
#include "game/ui/Stunts_CarSelection.h"
#include "game/ui/Ui_Handler.h"
#include "packages/adsdk/AdNetwork.h"
#include "packages/adsdk/ConsentSimulator.h"

namespace app {

namespace {

constexpr double kReaction = 0.4;  // seconds between a player's taps

// A mode other than Jungle or MegaRamp falls back to the City names, here and in levelList().
const char* modeCard(game::GameMode mode) {
    switch (mode) {
        case game::GameMode::Jungle: return "JungleMode";
        case game::GameMode::MegaRamp: return "RampMode";
        default: return "CityMode";
    }
}

const char* levelList(game::GameMode mode) {
    switch (mode) {
        case game::GameMode::Jungle: return "JungleLevels";
        case game::GameMode::MegaRamp: return "RampLevels";
        default: return "CityLevels";
    }
}

}  // namespace

MenuPilot::MenuPilot(engine::World& world, LevelPick pick, int ambulance, double limitSeconds)
    : world_(world), pick_(pick), ambulance_(ambulance), limit_(limitSeconds) {}

MenuPilot::State MenuPilot::beforeFrame() {
    if (state_ != State::Walking) return state_;
    const double now = world_.time().unscaledTime;
    // The limit runs from the first call, not from construction, so time spent before the walk
    // begins is not charged to it.
    if (started_ < 0) started_ = now;
    // Tested ahead of the tap pause, so the limit also holds while nothing is due. The message is
    // built before fail() overwrites activity_, and so tells what the walk was doing when it ran
    // out of time.
    if (now - started_ > limit_) {
        fail(fmt::format("the menus took longer than {:.0f} s: {}", limit_, activity_));
        return state_;
    }
    if (now < nextTap_) return state_;
    walk();
    return state_;
}

void MenuPilot::fail(const std::string& why) {
    activity_ = why;
    state_ = State::Failed;
}

void MenuPilot::waitFor(const std::string& what) { activity_ = "waiting for " + what; }

engine::GameObject* MenuPilot::shown(const std::string& path) const {
    // Hidden objects are looked up too and then tested through their parents, so a button inside a
    // closed panel counts as not shown.
    engine::GameObject* go = world_.findIncludingInactive(path);
    return go && go->activeInHierarchy() ? go : nullptr;
}

bool MenuPilot::tap(const std::string& path, const std::string& what) {
    engine::GameObject* go = shown(path);
    if (!go) {
        waitFor(what);
        return false;
    }
    // The pause starts even if the tap is then refused, so a covered button is retried after 0.4
    // s. A missing object returns above without a pause and is looked for again on the next frame.
    nextTap_ = world_.time().unscaledTime + kReaction;
    if (!world_.system<engine::UIInput>().tap(*go)) {
        activity_ = "cannot tap " + what + " (covered or not tappable)";
        return false;
    }
    activity_ = "tapped " + what;
    engine::Log::infof("autoplay: menus: {}", activity_);
    return true;
}

// A full-screen ad covers everything: a rewarded one is watched to the end
// of its countdown, the others closed.
bool MenuPilot::closeAd() {
    auto& network = world_.system<packages::AdNetwork>();
    const auto ad = network.showing();
    if (!ad) return false;
    // A close already pending is not asked for again; the ad still holds up the walk until it is
    // gone.
    if (!ad->closePending) network.closeShowing(ad->format == packages::AdFormat::Rewarded);
    activity_ = "closing " + (ad->label.empty() ? std::string("an ad") : ad->label);
    nextTap_ = world_.time().unscaledTime + kReaction;
    return true;
}

void MenuPilot::walk() {
    // The consent form, where the consent service asks for it: the player agrees.
    auto& consent = world_.system<packages::ConsentSimulator>();
    if (consent.showing()) {
        consent.answer(packages::ConsentChoice::Consent);
        activity_ = "answered the consent form";
        nextTap_ = world_.time().unscaledTime + kReaction;
        return;
    }
    if (closeAd()) return;
    if (engine::GameObject* panel = shown("AdmobAdsManager/RewardLoading")) {
        (void)panel;
        return waitFor("the reward's loading panel");
    }
    const int scene = engine::SceneManager::activeScene().buildIndex;
    // Scene 4 is the arrival only if this pilot has seen one of scenes 0 to 3. A walk that begins
    // in scene 4 goes on to onResult() instead, to leave the previous level first.
    if (scene == 4 && seenFrontEnd_) {
        activity_ = "in the level";
        state_ = State::Arrived;
        return;
    }
    if (scene >= 0 && scene <= 3) seenFrontEnd_ = true;
    switch (scene) {
        case 0: return onSplash();
        case 1: return onMenu();
        case 2: return onModes();
        case 3: return onVehicles();
        case 4: return onResult();
        // An index outside 0 to 4 is waited out, with only the time limit to end it.
        default: return waitFor("a front-end scene");
    }
}

// The shown button bound to the result controller's `operation`, or null.
engine::GameObject* MenuPilot::boundButton(const char* operation) const {
    // Searching by binding rather than by path finds the button on whichever panel holds it. The
    // first enabled match wins.
    for (engine::Button* b : world_.findObjectsOfType<engine::Button>()) {
        if (!b->isActiveAndEnabled()) continue;
        for (const auto& binding : b->onClick)
            if (binding.operation == operation && binding.component == "Ui_Handler") return &b->gameObject();
    }
    return nullptr;
}

void MenuPilot::onResult() {
    if (!game::Ui_Handler::instance) return waitFor("the result panel");
    // HOME on whichever result panel shows; a level still running is paused first.
    if (engine::GameObject* home = boundButton("MainMenu")) {
        tap(home->path(), "HOME");
        return;
    }
    if (engine::GameObject* pause = boundButton("GamePause")) {
        tap(pause->path(), "PAUSE");
        return;
    }
    waitFor("a HOME button");
}

void MenuPilot::onSplash() {
    if (shown("Splash/SplashCanvas/WelcomePanel")) {
        tap("Splash/SplashCanvas/WelcomePanel/PlayButton", "PLAY on the welcome panel");
        return;
    }
    waitFor("the main menu");
}

void MenuPilot::onMenu() { tap("MenuCanvas/MainMenuPanal/PlayButton", "PLAY on the menu"); }

void MenuPilot::onModes() {
    const std::string list = std::string("LevelCanvas/LevelLists/") + levelList(pick_.mode);
    if (shown("LevelCanvas/ModeList")) {
        const std::string card = std::string("LevelCanvas/ModeList/") + modeCard(pick_.mode);
        // The lock is tested before the card is tapped. Once the unlock has hidden it, a later
        // look comes past here and taps the card itself.
        if (shown(card + "/Lock")) {
            tap(card + "/Lock/UnlockForGood", "UNLOCK on the locked mode");
            return;
        }
        tap(card, std::string("the ") + modeCard(pick_.mode) + " card");
        return;
    }
    if (!shown(list)) {
        // Another list is up: back to the modes.
        for (const char* other : {"CityLevels", "JungleLevels", "RampLevels"})
            if (shown(std::string("LevelCanvas/LevelLists/") + other)) {
                tap(std::string("LevelCanvas/LevelLists/") + other + "/BackButton", "back to the modes");
                return;
            }
        return waitFor("the level list");
    }
    // The pick counts from 0 and the buttons from 1: index 2 is Level3.
    const std::string level = fmt::format("{}/Row/Level{}", list, pick_.index + 1);
    if (!shown(level + "/Lock")) {
        // A card off the screen's edge is scrolled into view first.
        if (!tap(level, "level " + std::to_string(pick_.index + 1)))
            tap(list + (pick_.index >= 5 ? "/ScrollRight" : "/ScrollLeft"), "the list's arrow");
        return;
    }
    // Locked: the first locked level's rewarded unlock, one after another.
    for (int i = 1; i <= pick_.index; ++i) {
        const std::string unlock = fmt::format("{}/Row/Level{}/Lock/{}", list, i + 1, i);
        if (shown(unlock)) {
            tap(unlock, fmt::format("OPEN on level {}", i + 1));
            return;
        }
    }
    fail(fmt::format("level {} is locked and no rewarded unlock is offered", pick_.index + 1));
}

void MenuPilot::onVehicles() {
    // The ambulance screen, or on a Mega Ramp level the stunt car screen:
    // the same controls on both.
    const bool stunt = pick_.mode == game::GameMode::MegaRamp;
    const std::string screenName = stunt ? "StuntScreen" : "AmbulanceScreen";
    const std::string what = stunt ? "stunt car" : "ambulance";
    const std::string controls = screenName + "/Canvas/Controls";
    if (engine::SceneManager::activeScene().buildIndex == 3 && shown(screenName + "/Canvas/Loading"))
        return waitFor("the level");
    // Missing controls are waited for, but a missing screen object below ends the walk as failed.
    if (!shown(controls)) return waitFor("the " + what + " screen's showcase");
    game::VehicleShowroom* screen = stunt ? static_cast<game::VehicleShowroom*>(game::Stunts_CarSelection::instance.get())
                                          : static_cast<game::VehicleShowroom*>(game::Cars_Selection::instance.get());
    if (!screen) return fail("no " + what + " screen");
    // Only NEXT is used, one tap a look, until the screen's own number matches. ambulance_
    // therefore shares the numbering of c_no, and on a Mega Ramp level it picks the stunt car.
    if (screen->c_no != ambulance_) {
        tap(controls + "/Next", "NEXT " + what);
        return;
    }
    // A shown BUY button is the sign that the vehicle is not owned. After a purchase or an unlock
    // hides it, a later look falls through to SELECT.
    if (shown(controls + "/BuyButton")) {
        const auto at = static_cast<std::size_t>(ambulance_);
        // Coins equal to the price are enough. A number past the end of the price list is never
        // used as an index and takes the rewarded unlock instead.
        if (at < screen->prices.size() && game::Progress::coins() >= screen->prices[at])
            tap(controls + "/BuyButton", "BUY");
        else
            tap(controls + "/UnlockButton", "UNLOCK FREE (a rewarded ad)");
        return;
    }
    tap(controls + "/SelectButton", "SELECT");
}

}  // namespace app
