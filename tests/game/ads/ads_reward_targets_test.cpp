// The reward target flags: asking for one target clears the thirteen
// others, and the manager's loading panel is switched on when it has one.
#include "ads_manager_fixture.h"

#include "game/ads/RewardTargets.h"

using namespace engine;
using namespace packages;
using namespace game;

namespace {
// The static bool flags of AdmobAdsManager are the state these tests share with setRewardTarget
// and askForReward, and rewardTargetFlag gives a reference to one of them. Being static, the flags
// can be written before any manager exists. askForReward marks its target first and then reports
// through its result whether a loading panel was there to open, so false doesn't mean that nothing
// changed.
struct RewardTargetTest : AdsManagerFixture {};
}  // namespace

TEST_F(RewardTargetTest, SettingATargetClearsEveryOtherFlag) {
    for (RewardTarget target : rewardTargets()) {
        // Raising all fourteen first matters: flags that were already false would hide a target
        // that setRewardTarget forgets to clear.
        for (RewardTarget t : rewardTargets()) rewardTargetFlag(t) = true;  // a grant earlier left flags up
        setRewardTarget(target);
        for (RewardTarget t : rewardTargets())
            EXPECT_EQ(rewardTargetFlag(t), t == target) << rewardTargetFlagName(target) << " / " << rewardTargetFlagName(t);
    }
}

TEST_F(RewardTargetTest, TheFlagsAreTheManagersInGrantOrder) {
    const std::pair<RewardTarget, bool*> order[] = {
        {RewardTarget::CityLevel, &AdmobAdsManager::rewardedforCitylevel},
        {RewardTarget::JungleLevel, &AdmobAdsManager::rewardedforJunglelevel},
        {RewardTarget::MegaRampLevel, &AdmobAdsManager::rewardedforMegaRamplevel},
        {RewardTarget::AmbulanceSelection, &AdmobAdsManager::rewardedforambulanceSelection},
        {RewardTarget::DoubleCoinsAmbulance, &AdmobAdsManager::forGet2XCoinsAmbulance},
        {RewardTarget::DoubleCoinsCars, &AdmobAdsManager::forGet2XCoinsCars},
        {RewardTarget::CarSelection, &AdmobAdsManager::rewardedforCarSelection},
        {RewardTarget::Coins, &AdmobAdsManager::forGetCoins},
        {RewardTarget::MegaRampMode, &AdmobAdsManager::rewardedforMegaRampMode},
        {RewardTarget::MegaRampMode1, &AdmobAdsManager::rewardedforMegaRampMode1},
        {RewardTarget::JungleMode, &AdmobAdsManager::rewardedforJungleMode},
        {RewardTarget::JungleMode1, &AdmobAdsManager::rewardedforJungleMode1},
        {RewardTarget::AmbulanceUnlock, &AdmobAdsManager::rewardedForAmbulanceUnlock},
        {RewardTarget::DoubleCoins, &AdmobAdsManager::forGet2XCoins},
    };
    // This has to stop the test on a mismatch, because the loop indexes rewardTargets() by the
    // length of the local table.
    ASSERT_EQ(std::size(order), rewardTargets().size());
    for (std::size_t i = 0; i < std::size(order); ++i) {
        EXPECT_EQ(rewardTargets()[i], order[i].first) << i;
        // Addresses are compared, not values: two different flags that are both false would look
        // equal.
        EXPECT_EQ(&rewardTargetFlag(order[i].first), order[i].second) << rewardTargetFlagName(order[i].first);
    }
}

TEST_F(RewardTargetTest, AskingForARewardOpensTheManagersLoadingPanel) {
    EXPECT_FALSE(askForReward(RewardTarget::Coins)) << "no manager yet";
    EXPECT_TRUE(AdmobAdsManager::forGetCoins) << "the flag is set all the same";

    AdmobAdsManager& m = addManager();
    // This request leaves the JungleMode flag up, which gives the later CityLevel request
    // something to clear.
    EXPECT_FALSE(askForReward(RewardTarget::JungleMode)) << "a manager without a panel";
    GameObject& panel = world->createObject("LoadingForRewardPanal", &m.transform());
    // The panel starts switched off, so finding it active later shows that askForReward did it.
    panel.SetActive(false);
    m.LoadingForRewardPanal = &panel;

    EXPECT_TRUE(askForReward(RewardTarget::CityLevel));
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_TRUE(AdmobAdsManager::rewardedforCitylevel);
    EXPECT_FALSE(AdmobAdsManager::rewardedforJungleMode) << "the earlier request's flag is cleared";
    EXPECT_FALSE(AdmobAdsManager::forGetCoins);
}
