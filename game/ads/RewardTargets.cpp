/*
 * Ties each reward target to a static flag of the ad manager through one constant table, kFlags.
 * The flag and name lookups go through entry(), while the setter and the target list walk the
 * table itself. A request runs in a fixed order: askForReward sets the flags first and activates
 * the loading panel second, so the choice is already in place when the panel becomes active.
 */
#include "game/ads/RewardTargets.h"

#include "game/ads/AdmobAdsManager.h"

#include "game/Layer.h"

namespace game {
namespace {

struct TargetFlag {
    RewardTarget target;
    bool* flag;
    std::string_view name;
};

using M = AdmobAdsManager;
// entry() uses the enum value as the index, so the rows must stand in the order of the enum; a row
// out of place would hand out another target's flag.
const std::array<TargetFlag, kRewardTargetCount> kFlags{{
    {RewardTarget::CityLevel, &M::rewardedforCitylevel, "rewardedforCitylevel"},
    {RewardTarget::JungleLevel, &M::rewardedforJunglelevel, "rewardedforJunglelevel"},
    {RewardTarget::MegaRampLevel, &M::rewardedforMegaRamplevel, "rewardedforMegaRamplevel"},
    {RewardTarget::AmbulanceSelection, &M::rewardedforambulanceSelection, "rewardedforambulanceSelection"},
    {RewardTarget::DoubleCoinsAmbulance, &M::forGet2XCoinsAmbulance, "forGet2XCoinsAmbulance"},
    {RewardTarget::DoubleCoinsCars, &M::forGet2XCoinsCars, "forGet2XCoinsCars"},
    {RewardTarget::CarSelection, &M::rewardedforCarSelection, "rewardedforCarSelection"},
    {RewardTarget::Coins, &M::forGetCoins, "forGetCoins"},
    {RewardTarget::MegaRampMode, &M::rewardedforMegaRampMode, "rewardedforMegaRampMode"},
    {RewardTarget::MegaRampMode1, &M::rewardedforMegaRampMode1, "rewardedforMegaRampMode1"},
    {RewardTarget::JungleMode, &M::rewardedforJungleMode, "rewardedforJungleMode"},
    {RewardTarget::JungleMode1, &M::rewardedforJungleMode1, "rewardedforJungleMode1"},
    {RewardTarget::AmbulanceUnlock, &M::rewardedForAmbulanceUnlock, "rewardedForAmbulanceUnlock"},
    {RewardTarget::DoubleCoins, &M::forGet2XCoins, "forGet2XCoins"},
}};

// A number outside the list (a bad cast) reaches a flag no screen reads.
bool gNoTarget = false;
const TargetFlag kNoTarget{RewardTarget::CityLevel, &gNoTarget, ""};

// The cast to an unsigned type turns a negative value into a huge one, so the single upper test
// catches both ends.
const TargetFlag& entry(RewardTarget target) {
    const auto i = static_cast<std::size_t>(target);
    return i < kFlags.size() ? kFlags[i] : kNoTarget;
}

}  // namespace

const std::array<RewardTarget, kRewardTargetCount>& rewardTargets() {
    static const std::array<RewardTarget, kRewardTargetCount> all = [] {
        std::array<RewardTarget, kRewardTargetCount> a{};
        for (std::size_t i = 0; i < kFlags.size(); ++i) a[i] = kFlags[i].target;
        return a;
    }();
    return all;
}

bool& rewardTargetFlag(RewardTarget target) { return *entry(target).flag; }

std::string_view rewardTargetFlagName(RewardTarget target) { return entry(target).name; }

void setRewardTarget(RewardTarget target) {
    // One pass both sets and clears, so an earlier request leaves no second flag behind. A target
    // outside the list matches no row and clears all the flags.
    for (const TargetFlag& f : kFlags) *f.flag = f.target == target;
}

bool askForReward(RewardTarget target) {
    setRewardTarget(target);
    AdmobAdsManager* manager = AdmobAdsManager::Instance.get();
    if (!manager || !manager->LoadingForRewardPanal) return false;
    manager->LoadingForRewardPanal->SetActive(true);
    return true;
}

}  // namespace game
