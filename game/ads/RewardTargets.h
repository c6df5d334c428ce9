#pragma once
// Whose reward a rewarded ad grants. A screen that asks for a rewarded ad
// names its target here: its flag on the ad manager is set and the thirteen
// others cleared, so exactly one grant runs when the reward is earned. The
// flags are not cleared after a grant.
#include <array>
#include <string_view>

#include "game/Layer.h"

namespace game {

// In the order the rewarded loading panel grants them.
enum class RewardTarget {
    CityLevel,            // rewardedforCitylevel: LevelSelection.rewardedforCitylevelEvent
    JungleLevel,          // rewardedforJunglelevel: LevelSelection.rewardedforJunglelevelEvent
    MegaRampLevel,        // rewardedforMegaRamplevel: LevelSelection.rewardedforMegaRamplevelEvent
    AmbulanceSelection,   // rewardedforambulanceSelection: Cars_Selection.RewardedAdAMBEvent
    DoubleCoinsAmbulance, // forGet2XCoinsAmbulance: Cars_Selection.rewardedfor2xCoinsAmbEvent
    DoubleCoinsCars,      // forGet2XCoinsCars: Stunts_CarSelection.rewardedfor2xCoinsCarsEvent
    CarSelection,         // rewardedforCarSelection: Stunts_CarSelection.RewardedAdCAREvent
    Coins,                // forGetCoins: MainMenuHandler.rewardedforCoinsEvent
    MegaRampMode,         // rewardedforMegaRampMode: ModeSelection.GiveRewardLockOneRamp
    MegaRampMode1,        // rewardedforMegaRampMode1: ModeSelection.GiveRewardLockTwoRamp
    JungleMode,           // rewardedforJungleMode: ModeSelection.GiveRewardLockOneJungle
    JungleMode1,          // rewardedforJungleMode1: ModeSelection.GiveRewardLockTwoJungle
    AmbulanceUnlock,      // rewardedForAmbulanceUnlock: GameManager.GiveAmbulance
    DoubleCoins,          // forGet2XCoins: ModeSelection.rewardedfor2xCoinsEvent
};
inline constexpr int kRewardTargetCount = 14;

// Every target, in grant order.
const std::array<RewardTarget, kRewardTargetCount>& rewardTargets();

// The target's flag on the ad manager (a static, so it needs no manager).
bool& rewardTargetFlag(RewardTarget target);
// The flag's name on the manager ("rewardedforCitylevel").
std::string_view rewardTargetFlagName(RewardTarget target);

// Sets the target's flag and clears the thirteen others.
void setRewardTarget(RewardTarget target);

// setRewardTarget, then activates the manager's rewarded loading panel,
// which shows the ad and grants the reward. False (flags set all the same)
// when there is no manager or it has no panel.
bool askForReward(RewardTarget target);

}  // namespace game
