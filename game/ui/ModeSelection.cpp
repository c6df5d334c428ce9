/*
 * Switches the level-selection scene between its mode list and the level list of one mode, and
 * decides which modes can be chosen. On Awake it reads two static requests held by Ui_Handler to
 * pick the opening panel; Start then applies the stored unlocks to the buttons. A choice goes
 * through OnClick, which stores the mode and shows its list. Rewarded unlocks run in two steps: a
 * ShowRewarded method asks for the ad, and the matching GiveReward method opens the mode and
 * stores how far the unlock reaches.
 */
#include "game/ui/ModeSelection.h"

#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/reflect/Reflect.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/ads/AdmobAdsManager.h"
#include "game/ads/RewardTargets.h"
#include "game/progress/Progress.h"
#include "game/ui/LevelSelection.h"
#include "game/ui/ScreenParts.h"
#include "game/ui/Ui_Handler.h"

#include "game/Layer.h"

namespace game {

HR_REGISTER_TYPE(ModeSelection, [](auto& t) {
    t.field("modeSelection", &ModeSelection::modeSelection);
    t.field("ambulanceLevels", &ModeSelection::ambulanceLevels);
    t.field("levels", &ModeSelection::levels);
    t.field("modesBt", &ModeSelection::modesBt);
    t.field("JungleModeLock", &ModeSelection::JungleModeLock);
    t.field("JungleModeObject", &ModeSelection::JungleModeObject);
    t.field("RampModeLock", &ModeSelection::RampModeLock);
    t.field("RampModeObject", &ModeSelection::RampModeObject);
    t.field("Next_Btn", &ModeSelection::Next_Btn);
    t.op("OnClick", &ModeSelection::OnClick);
    t.op("next", &ModeSelection::next);
    t.op("GotoMenu", &ModeSelection::GotoMenu);
    t.op("Back_Btn", &ModeSelection::Back_Btn);
    t.op("wait", &ModeSelection::wait);
    t.op("ShowRewardedLockOneRamp", &ModeSelection::ShowRewardedLockOneRamp);
    t.op("ShowRewardedLockTwoRamp", &ModeSelection::ShowRewardedLockTwoRamp);
    t.op("ShowRewardedLockOneJungle", &ModeSelection::ShowRewardedLockOneJungle);
    t.op("ShowRewardedLockTwoJungle", &ModeSelection::ShowRewardedLockTwoJungle);
    t.op("rewardedfor2xCoins", &ModeSelection::rewardedfor2xCoins);
    t.op("GiveRewardLockOneRamp", &ModeSelection::GiveRewardLockOneRamp);
    t.op("GiveRewardLockTwoRamp", &ModeSelection::GiveRewardLockTwoRamp);
    t.op("GiveRewardLockOneJungle", &ModeSelection::GiveRewardLockOneJungle);
    t.op("GiveRewardLockTwoJungle", &ModeSelection::GiveRewardLockTwoJungle);
    t.op("rewardedfor2xCoinsEvent", &ModeSelection::rewardedfor2xCoinsEvent);
});

Handle<ModeSelection> ModeSelection::instance;

namespace {
// Positions in modesBt, counted from zero, so each is one less than the "Mode" value of the same
// mode: Jungle is button 1 but mode 2.
constexpr std::size_t kJungleButton = 1;
constexpr std::size_t kRampButton = 2;

void request(RewardTarget target) {
    // The target is recorded before the connection check, so it changes even when no ad can be
    // asked for.
    setRewardTarget(target);
    if (online()) askForReward(target);
}
}  // namespace

void ModeSelection::Awake() {
    instance = this;
    openPanelAskedFor();
}

// The panel asked for when the scene was left from a level, first match wins.
void ModeSelection::openPanelAskedFor() {
    const int level = Ui_Handler::LevelSelectioncheckPanal;
    const int mode = Ui_Handler::ModecheckPanal;
    for (int list = 1; list <= 3; ++list) {
        // The lower list number wins, and at equal numbers the level request wins. With level 2
        // and mode 1, the first pass already matches the mode and shows the mode list. When
        // neither is 1 to 3, the panels stay as the scene has them.
        if (level == list) return showLevelList(list - 1);
        if (mode == list) return showModeList(list - 1);
    }
}

void ModeSelection::showLevelList(int index) {
    show(ambulanceLevels, true);
    // A missing list entry is skipped, but the container and mode list are still swapped.
    if (index < static_cast<int>(levels.size())) show(levels[static_cast<std::size_t>(index)], true);
    show(modeSelection, false);
}

void ModeSelection::showModeList(int index) {
    show(ambulanceLevels, false);
    if (index < static_cast<int>(levels.size())) show(levels[static_cast<std::size_t>(index)], false);
    show(modeSelection, true);
}

void ModeSelection::OnEnable() {
    // Time and sound may have been left paused by a level, so both are restored each time the
    // screen is enabled.
    Time::setTimeScale(1.0f);
    AudioListener::setPause(false);
    pressed = false;
    // Zero means that no mode is stored yet, and City becomes the default.
    if (PlayerPrefs::GetInt("Mode") == 0) PlayerPrefs::SetInt("Mode", 1);
}

void ModeSelection::makeInteractable(std::size_t button) {
    // Out-of-range positions are ignored, so a scene with fewer buttons still works.
    if (button >= modesBt.size()) return;
    if (Button* b = modesBt[button].get()) b->interactable = true;
}

void ModeSelection::Start() {
    // Only a stored 2 reopens the mode here. A 1, written by the first kind of reward, opens the
    // button at that moment but does not count on the next visit.
    if (PlayerPrefs::GetInt("RampPlayable") >= 2) {
        show(RampModeObject, true);
        show(RampModeLock, false);
        makeInteractable(kRampButton);
    }
    if (PlayerPrefs::GetInt("JunglePlayable") >= 2) {
        show(JungleModeObject, true);
        show(JungleModeLock, false);
        makeInteractable(kJungleButton);
    }
    // A mode opened by progress also loses its lock, which would otherwise
    // stay over a button that can be played.
    if (PlayerPrefs::GetInt("CurrentLevel") >= 4) {
        show(RampModeObject, false);
        show(RampModeLock, false);
        makeInteractable(kRampButton);
    }
    if (PlayerPrefs::GetInt("CurrentLevel3") >= 4) {
        show(JungleModeObject, false);
        show(JungleModeLock, false);
        makeInteractable(kJungleButton);
    }
    if (AdmobAdsManager* manager = ads()) manager->hideMediumBanner();
}

void ModeSelection::OnClick(int n) {
    // Only the first valid choice counts until the screen is enabled again, so a quick second tap
    // cannot open two lists. An invalid number leaves pressed unset, and the player can still
    // choose.
    if (!pressed) {
        if (n < 1 || n > 3) {
            Log::warningf("ModeSelection: mode {} is not a mode (1 City, 2 Jungle, 3 Mega Ramp)", n);
        } else {
            pressed = true;
            PlayerPrefs::SetInt("Mode", n);
            show(modeSelection, false);
            show(ambulanceLevels, true);
            // Modes count from 1 and lists from 0, so mode 3 shows levels[2].
            if (static_cast<std::size_t>(n - 1) < levels.size()) show(levels[static_cast<std::size_t>(n - 1)], true);
        }
    }
    // Runs for every click, including ignored and invalid ones.
    if (AdmobAdsManager* manager = ads()) manager->LoadInterstitial();
}

// Opens the list of the mode already stored, without changing "Mode" or pressed.
void ModeSelection::next() {
    show(modeSelection, false);
    show(ambulanceLevels, true);
    const int list = static_cast<int>(Progress::mode()) - 1;  // out-of-range modes read as City
    if (list >= 0 && list < static_cast<int>(levels.size())) show(levels[static_cast<std::size_t>(list)], true);
}

void ModeSelection::GotoMenu() {
    if (AdmobAdsManager* manager = ads()) manager->LoadInterstitial();
    SceneManager::LoadScene(std::string_view("MainMenu"));
    // The requests are static and outlive the scene; left set, they would make the next Awake open
    // a panel again.
    Ui_Handler::ModecheckPanal = 0;
    Ui_Handler::LevelSelectioncheckPanal = 0;
}

void ModeSelection::Back_Btn() {
    show(Next_Btn, false);
    Ui_Handler::LevelSelectioncheckPanal = 0;
}

void ModeSelection::wait() { show(Next_Btn, true); }

void ModeSelection::ShowRewardedLockOneRamp() { request(RewardTarget::MegaRampMode); }
void ModeSelection::ShowRewardedLockTwoRamp() { request(RewardTarget::MegaRampMode1); }
void ModeSelection::ShowRewardedLockOneJungle() { request(RewardTarget::JungleMode); }
void ModeSelection::ShowRewardedLockTwoJungle() { request(RewardTarget::JungleMode1); }
void ModeSelection::rewardedfor2xCoins() { request(RewardTarget::DoubleCoins); }

// Opens the mode at once and stores the value that Start compares with 2 on later visits.
void ModeSelection::openRamp(int value) {
    show(RampModeLock, false);
    show(RampModeObject, false);
    makeInteractable(kRampButton);
    PlayerPrefs::SetInt("RampPlayable", value);
}

void ModeSelection::openJungle(int value) {
    show(JungleModeLock, false);
    show(JungleModeObject, false);
    makeInteractable(kJungleButton);
    PlayerPrefs::SetInt("JunglePlayable", value);
}

// A value of 1 lasts for this visit, 2 for good.
void ModeSelection::GiveRewardLockOneRamp() { openRamp(1); }
void ModeSelection::GiveRewardLockTwoRamp() { openRamp(2); }
void ModeSelection::GiveRewardLockOneJungle() { openJungle(1); }
void ModeSelection::GiveRewardLockTwoJungle() { openJungle(2); }

void ModeSelection::rewardedfor2xCoinsEvent() {
    Progress::doubleCoins();
    // The coins are doubled even if no level list exists; only the label update depends on it.
    if (LevelSelection* list = LevelSelection::instance.get()) setText(list->coinsText, std::to_string(Progress::coins()));
}

}  // namespace game
