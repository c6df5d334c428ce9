/*
 * Turns raised reward target flags into calls on the screens that handle them. grantRewardTargets
 * walks the targets, grantOne maps each to a screen's static instance and handler, and grant makes
 * the call. The flags are only read here, so one that is still raised at the next reward is
 * granted again.
 */
#include "game/ads/RewardGrants.h"

#include <functional>

#include "engine/core/Handle.h"
#include "engine/platform/Log.h"
#include "game/ads/RewardTargets.h"
#include "game/rescue/GameManager.h"
#include "game/ui/Cars_Selection.h"
#include "game/ui/LevelSelection.h"
#include "game/ui/MainMenuHandler.h"
#include "game/ui/ModeSelection.h"
#include "game/ui/Stunts_CarSelection.h"

#include "game/Layer.h"

namespace game {

namespace {

// T is deduced from both the instance and the handler, so the two must name the same class; a
// handler inherited from a base would not match.
template <typename T>
void grant(const Handle<T>& instance, void (T::*handler)(), RewardTarget target) {
    if (T* screen = instance.get()) {
        (screen->*handler)();
        return;
    }
    // The reward is dropped, not kept for when the screen appears; this line is the only trace.
    Log::warningf("The reward for {} found no screen to grant it", rewardTargetFlagName(target));
}

void grantOne(RewardTarget target) {
    // Each case returns, so none runs into the next. A target without a case would be passed over
    // with no grant and no warning.
    switch (target) {
        case RewardTarget::CityLevel:
            return grant(LevelSelection::instance, &LevelSelection::rewardedforCitylevelEvent, target);
        case RewardTarget::JungleLevel:
            return grant(LevelSelection::instance, &LevelSelection::rewardedforJunglelevelEvent, target);
        case RewardTarget::MegaRampLevel:
            return grant(LevelSelection::instance, &LevelSelection::rewardedforMegaRamplevelEvent, target);
        case RewardTarget::AmbulanceSelection:
            return grant(Cars_Selection::instance, &Cars_Selection::RewardedAdAMBEvent, target);
        case RewardTarget::DoubleCoinsAmbulance:
            return grant(Cars_Selection::instance, &Cars_Selection::rewardedfor2xCoinsAmbEvent, target);
        case RewardTarget::DoubleCoinsCars:
            return grant(Stunts_CarSelection::instance, &Stunts_CarSelection::rewardedfor2xCoinsCarsEvent, target);
        case RewardTarget::CarSelection:
            return grant(Stunts_CarSelection::instance, &Stunts_CarSelection::RewardedAdCAREvent, target);
        case RewardTarget::Coins:
            return grant(MainMenuHandler::instance, &MainMenuHandler::rewardedforCoinsEvent, target);
        // The plain target goes with the first lock and the one ending in 1 with the second:
        // MegaRampMode calls GiveRewardLockOneRamp, MegaRampMode1 calls GiveRewardLockTwoRamp. The
        // jungle pair follows the same pattern.
        case RewardTarget::MegaRampMode:
            return grant(ModeSelection::instance, &ModeSelection::GiveRewardLockOneRamp, target);
        case RewardTarget::MegaRampMode1:
            return grant(ModeSelection::instance, &ModeSelection::GiveRewardLockTwoRamp, target);
        case RewardTarget::JungleMode:
            return grant(ModeSelection::instance, &ModeSelection::GiveRewardLockOneJungle, target);
        case RewardTarget::JungleMode1:
            return grant(ModeSelection::instance, &ModeSelection::GiveRewardLockTwoJungle, target);
        case RewardTarget::AmbulanceUnlock:
            return grant(GameManager::instance, &GameManager::GiveAmbulance, target);
        case RewardTarget::DoubleCoins:
            return grant(ModeSelection::instance, &ModeSelection::rewardedfor2xCoinsEvent, target);
    }
}

}  // namespace

void grantRewardTargets() {
    // Several raised flags are all granted in one call, in the order of rewardTargets(). A missing
    // screen affects only its own target, and with no flag raised nothing happens.
    for (RewardTarget target : rewardTargets())
        if (rewardTargetFlag(target)) grantOne(target);
}

}  // namespace game
