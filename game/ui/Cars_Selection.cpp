/*
 * Fills in the ambulance half of a shared showroom: the base class drives the screen, and the
 * overrides here tell it which ambulances are owned, how to store a purchase or a choice, and
 * which scene to load. Lasting state goes through Progress. A rewarded ad takes two steps: a
 * request method records what the reward is for and asks for the ad, and a separate Event method
 * hands the reward out.
 */
#include "game/ui/Cars_Selection.h"

#include <string>

#include "engine/core/Time.h"
#include "engine/reflect/Reflect.h"
#include "engine/scenes/SceneManager.h"
#include "game/ads/AdmobAdsManager.h"
#include "game/ads/RewardTargets.h"
#include "game/progress/Progress.h"
#include "game/ui/ScreenParts.h"

#include "game/Layer.h"

namespace game {

HR_REGISTER_TYPE(Cars_Selection, [](auto& t) {
    t.template base<VehicleShowroom>();
    t.op("AmbShowcase", &Cars_Selection::AmbShowcase);
    t.op("BackBt", &Cars_Selection::BackBt);
    t.op("rewardedforAmbulance", &Cars_Selection::rewardedforAmbulance);
    t.op("RewardedAdButtonClicked", &Cars_Selection::RewardedAdButtonClicked);
    t.op("RewardedAdAMBEvent", &Cars_Selection::RewardedAdAMBEvent);
    t.op("rewardedfor2xCoinsAmb", &Cars_Selection::rewardedfor2xCoinsAmb);
    t.op("rewardedfor2xCoinsAmbEvent", &Cars_Selection::rewardedfor2xCoinsAmbEvent);
});

Handle<Cars_Selection> Cars_Selection::instance;

void Cars_Selection::Awake() {
    // Set before the base Awake, so code reached from there can already find this screen.
    instance = this;
    VehicleShowroom::Awake();
}

void Cars_Selection::OnEnable() {
    // Read on every enable, so a choice stored while the screen was hidden is picked up.
    c_no = Progress::chosenAmbulance();
    showModel(count, true);
    showCash();
}

void Cars_Selection::Start() {
    // Puts time back to normal speed in case an earlier scene left it stopped or slowed.
    Time::setTimeScale(1.0f);
    if (AdmobAdsManager* manager = ads()) manager->hideMediumBanner();
}

void Cars_Selection::AmbShowcase() { startShowcase(); }

void Cars_Selection::BackBt() { SceneManager::LoadScene(std::string_view("Level_Selection")); }

bool Cars_Selection::owned(int index) const { return Progress::ownsAmbulance(index); }
void Cars_Selection::setOwned(int index) { Progress::setAmbulanceOwned(index); }
void Cars_Selection::choose(int index) { Progress::chooseAmbulance(index); }
void Cars_Selection::loadPlayScene() { SceneManager::LoadScene(std::string_view("Rodaz Arer Eviz (To Bake Light) 1")); }

void Cars_Selection::rewardedforAmbulance() {
    // The target is recorded before the connection is tested, so an offline press still changes it
    // but asks for no ad.
    setRewardTarget(RewardTarget::AmbulanceSelection);
    if (online()) askForReward(RewardTarget::AmbulanceSelection);
}

void Cars_Selection::RewardedAdButtonClicked() { rewardedforAmbulance(); }

void Cars_Selection::RewardedAdAMBEvent() {
    // The unlock comes first so that CarCheck runs against the new ownership.
    unlockShown();
    CarCheck();
}

void Cars_Selection::rewardedfor2xCoinsAmb() {
    setRewardTarget(RewardTarget::DoubleCoinsAmbulance);
    if (online()) askForReward(RewardTarget::DoubleCoinsAmbulance);
}

void Cars_Selection::rewardedfor2xCoinsAmbEvent() {
    // The label holds a plain copy of the number, so it has to be rewritten once the stored coins
    // change.
    Progress::doubleCoins();
    setText(cash, std::to_string(Progress::coins()));
}

}  // namespace game
