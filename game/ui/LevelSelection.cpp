/*
 * Draws the level lists from Progress and turns presses into a stored level and a scene change.
 * The three modes share one flat list of buttons, where a slot is the mode's offset plus the level
 * index: Jungle index 4 is slot 14. A tap goes through Level_Selection, which stores the level
 * before Gameplay loads the next scene. A rewarded unlock takes two steps joined by
 * RewardedbuttonName: requestLevel remembers the pressed button, and grantLevel later reads the
 * level from its name.
 */
#include "game/ui/LevelSelection.h"

#include <string>

#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "engine/reflect/Reflect.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "game/ads/AdmobAdsManager.h"
#include "game/ads/RewardTargets.h"
#include "game/progress/Progress.h"
#include "game/ui/ScreenParts.h"
#include "packages/tween/ScalePulse.h"

#include "game/Layer.h"

namespace game {

HR_REGISTER_TYPE(LevelSelection, [](auto& t) {
    t.field("Levels", &LevelSelection::Levels);
    t.field("buttonHighlights", &LevelSelection::buttonHighlights);
    t.field("rewadedBtnsForCityLevel", &LevelSelection::rewadedBtnsForCityLevel);
    t.field("RewadedBtnsForJungleLevel", &LevelSelection::RewadedBtnsForJungleLevel);
    t.field("RewadedBtnsforMegaRampLevel", &LevelSelection::RewadedBtnsforMegaRampLevel);
    t.field("coinsText", &LevelSelection::coinsText);
    t.op("Level_Selection", &LevelSelection::Level_Selection);
    t.op("ButtonHighlighters", &LevelSelection::ButtonHighlighters);
    t.op("LevelsUnlocked", &LevelSelection::LevelsUnlocked);
    t.op("Gameplay", &LevelSelection::Gameplay);
    t.op("customBannarOn", &LevelSelection::customBannarOn);
    t.op("rewardedforCitylevel", &LevelSelection::rewardedforCitylevel);
    t.op("rewardedforJunglelevel", &LevelSelection::rewardedforJunglelevel);
    t.op("rewardedforMegaRamplevel", &LevelSelection::rewardedforMegaRamplevel);
    t.op("rewardedforCitylevelEvent", &LevelSelection::rewardedforCitylevelEvent);
    t.op("rewardedforJunglelevelEvent", &LevelSelection::rewardedforJunglelevelEvent);
    t.op("rewardedforMegaRamplevelEvent", &LevelSelection::rewardedforMegaRamplevelEvent);
    t.op("ActiveRewardedLockButton", &LevelSelection::ActiveRewardedLockButton);
});

Handle<LevelSelection> LevelSelection::instance;

namespace {

constexpr int kLevels = Progress::kLevelsPerMode;

// Where a mode's buttons start in the lists; -1 for no mode.
int offsetOf(GameMode mode) {
    switch (mode) {
        case GameMode::City: return 0;
        case GameMode::Jungle: return 10;
        case GameMode::MegaRamp: return 20;
        default: return -1;
    }
}

RewardTarget levelTarget(GameMode mode) {
    switch (mode) {
        case GameMode::Jungle: return RewardTarget::JungleLevel;
        case GameMode::MegaRamp: return RewardTarget::MegaRampLevel;
        default: return RewardTarget::CityLevel;
    }
}

void showAt(const std::vector<Handle<GameObject>>& list, int index, bool on) {
    // An index outside the list is ignored, so callers can run through all ten levels even over a
    // shorter list.
    if (index >= 0 && index < static_cast<int>(list.size())) show(list[static_cast<std::size_t>(index)], on);
}

}  // namespace

void LevelSelection::Awake() { instance = this; }

void LevelSelection::Start() {
    Progress::openFirstLevels();
    Time::setTimeScale(1.0f);
    setText(coinsText, std::to_string(Progress::coins()));
    Invoke("customBannarOn", 0.5f);
}

void LevelSelection::customBannarOn() {
    if (AdmobAdsManager* manager = ads()) manager->ShowCustomSmallBanner(AdPosition::Bottom);
}

// Gives null for a slot outside the list, an unset button or one with too few children, and
// showChild then does nothing. The child index is tested only against the upper end, so it must
// not be negative.
GameObject* LevelSelection::child(int button, int index) const {
    if (button < 0 || button >= static_cast<int>(Levels.size())) return nullptr;
    GameObject* level = Levels[static_cast<std::size_t>(button)].get();
    if (!level || index >= level->transform().childCount()) return nullptr;
    return &level->transform().GetChild(index)->gameObject();
}

void LevelSelection::showChild(int button, int index, bool on) const {
    if (GameObject* go = child(button, index)) go->SetActive(on);
}

void LevelSelection::setPulse(int button, bool on) const {
    if (button < 0 || button >= static_cast<int>(Levels.size())) return;
    if (GameObject* level = Levels[static_cast<std::size_t>(button)].get())
        if (auto* pulse = level->GetComponent<ScalePulse>()) pulse->setEnabled(on);
}

// Only ever removes lock overlays; a locked level keeps the one it has. In City with indexes 0 to
// 2 open and 2 the level to play, the loop clears locks and markers on slots 0 to 2, and the step
// after it marks slot 2 and starts its pulse.
void LevelSelection::LevelsUnlocked() {
    const GameMode mode = Progress::mode();
    const int o = offsetOf(mode);
    if (o < 0) return;
    const int c = Progress::currentLevel(mode);
    for (int i = 0; i < kLevels; ++i) {
        const bool open = Progress::isLevelOpen(mode, i);
        if (open) {
            showChild(o + i, kLockChild, false);
            showChild(o + i, kMarkerChild, false);
            setPulse(o + c, false);
        }
        // Jungle marks the level to play on every pass, Mega Ramp only on a
        // locked level's pass; City once after the loop.
        if (mode == GameMode::Jungle || (mode == GameMode::MegaRamp && !open)) {
            // In Jungle this must follow the hiding above: on the pass where i equals c the marker
            // has just been switched off, and this puts it back.
            showChild(o + c, kMarkerChild, true);
            setPulse(o + c, true);
        }
    }
    if (mode == GameMode::City) {
        // Waits for the loop to end, because the pass for an open level c hides this same marker.
        showChild(o + c, kMarkerChild, true);
        setPulse(o + c, true);
    }
}

void LevelSelection::ButtonHighlighters(int n) {
    const int o = offsetOf(Progress::mode());
    if (o < 0) return;
    // Here n is an index within the mode: 3 in Mega Ramp lights slot 23 and turns off the mode's
    // other nine. A value outside 0 to 9 turns off all ten.
    for (int i = 0; i < kLevels; ++i) showAt(buttonHighlights, o + i, i == n);
}

void LevelSelection::Level_Selection(int n) {
    const GameMode mode = Progress::mode();
    const int o = offsetOf(mode);
    if (o < 0) return;
    if (!Progress::pickLevel(mode, n)) return;  // not a level: nothing is stored or loaded
    // Markers are cleared across every mode's buttons before the picked one is shown.
    for (int i = 0; i < static_cast<int>(Levels.size()); ++i) showChild(i, kMarkerChild, false);
    showChild(o + n, kMarkerChild, true);
    Gameplay();
}

void LevelSelection::Gameplay() {
    SceneManager::LoadScene(std::string_view("Cars_Selection"));
    // Takes down the small banner that customBannarOn put up for this scene.
    if (AdmobAdsManager* manager = ads()) manager->hideCustomSmallBanner();
}

void LevelSelection::requestLevel(GameMode mode) {
    // The pressed button is known only as the event system's current selection, so this has to run
    // from the press itself.
    RewardedbuttonName = EventSystem::current().currentSelectedGameObject();
    const RewardTarget target = levelTarget(mode);
    setRewardTarget(target);
    const int k = RewardedbuttonName ? wholeNumber(RewardedbuttonName->name()) : 0;
    // The button's name is the index of the level it opens, so k - 1 is the level before it:
    // button "4" asks for an ad only when index 3 is open. With no button k is 0 and the first
    // test fails.
    if (k >= 1 && Progress::isLevelOpen(mode, k - 1) && online()) askForReward(target);
}

void LevelSelection::grantLevel(GameMode mode) {
    GameObject* button = RewardedbuttonName.get();
    if (!button) {
        Log::warning("LevelSelection: a level reward came with no rewarded button pressed; nothing opened");
        return;
    }
    // Hidden here because ActiveRewardedLockButton only shows buttons and would leave this one up.
    button->SetActive(false);
    const int k = wholeNumber(button->name());
    if (k < 0 || k > Progress::kLastLevel) {
        Log::warningf("LevelSelection: rewarded button \"{}\" names no level (0 to 9); nothing opened",
                      button->name());
        return;
    }
    // The level must be opened before the next call, which looks for the first one still locked.
    Progress::openLevel(mode, k);
    ActiveRewardedLockButton();
    ButtonHighlighters(k);
    // The list is marked again at once, so the level just opened loses its
    // lock cover (which catches taps) without leaving the list first.
    if (mode == Progress::mode()) LevelsUnlocked();
}

void LevelSelection::rewardedforCitylevel() { requestLevel(GameMode::City); }
void LevelSelection::rewardedforJunglelevel() { requestLevel(GameMode::Jungle); }
void LevelSelection::rewardedforMegaRamplevel() { requestLevel(GameMode::MegaRamp); }
// The mode must match that of the request, since the remembered button gives only a level number.
void LevelSelection::rewardedforCitylevelEvent() { grantLevel(GameMode::City); }
void LevelSelection::rewardedforJunglelevelEvent() { grantLevel(GameMode::Jungle); }
void LevelSelection::rewardedforMegaRamplevelEvent() { grantLevel(GameMode::MegaRamp); }

void LevelSelection::ActiveRewardedLockButton() {
    const std::pair<GameMode, const std::vector<Handle<GameObject>>*> lists[] = {
        {GameMode::City, &rewadedBtnsForCityLevel},
        {GameMode::Jungle, &RewadedBtnsForJungleLevel},
        {GameMode::MegaRamp, &RewadedBtnsforMegaRampLevel}};
    // Handles all three modes, whichever is being played. In each, the first locked level's unlock
    // button is shown and the search stops: with indexes 0 to 3 open, that is the button at 4. A
    // mode with every level open shows none.
    for (const auto& [mode, buttons] : lists) {
        for (int i = 0; i < kLevels; ++i) {
            if (Progress::isLevelOpen(mode, i)) continue;
            showAt(*buttons, i, true);
            break;
        }
    }
}

}  // namespace game
