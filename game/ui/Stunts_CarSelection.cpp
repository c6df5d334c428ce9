/*
 * Supplies the stunt car storage and the rewarded-ad entries to the screen logic inherited from
 * VehicleShowroom. An ad reward goes in two halves: a button notes through setRewardTarget what
 * the reward is for, and a separate Event method grants it. The grant works on the car or balance
 * current at that moment, not at the press.
 */
#include "game/ui/Stunts_CarSelection.h"

#include <string>

#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/reflect/Reflect.h"
#include "engine/scenes/SceneManager.h"
#include "game/ads/RewardTargets.h"
#include "game/progress/Progress.h"
#include "game/ui/ScreenParts.h"

#include "game/Layer.h"

namespace game {

HR_REGISTER_TYPE(Stunts_CarSelection, [](auto& t) {
    t.template base<VehicleShowroom>();
    t.field("loadingrewarded", &Stunts_CarSelection::loadingrewarded);
    t.op("CarShowcase", &Stunts_CarSelection::CarShowcase);
    t.op("BackBt", &Stunts_CarSelection::BackBt);
    t.op("rewardedforCars", &Stunts_CarSelection::rewardedforCars);
    t.op("RewardedAdButtonClicked", &Stunts_CarSelection::RewardedAdButtonClicked);
    t.op("RewardedAdCAREvent", &Stunts_CarSelection::RewardedAdCAREvent);
    t.op("rewardedfor2xCoinsCars", &Stunts_CarSelection::rewardedfor2xCoinsCars);
    t.op("rewardedfor2xCoinsCarsEvent", &Stunts_CarSelection::rewardedfor2xCoinsCarsEvent);
    t.op("rewardedforCarsEvent", &Stunts_CarSelection::rewardedforCarsEvent);
});

Handle<Stunts_CarSelection> Stunts_CarSelection::instance;

void Stunts_CarSelection::Awake() {
    // Published before the base Awake, so code reached from there can already find this screen.
    instance = this;
    VehicleShowroom::Awake();
}

void Stunts_CarSelection::OnEnable() {
    c_no = Progress::chosenStuntCar();
    showModel(c_no, true);
    CarCheck();
    showCash();
}

void Stunts_CarSelection::Start() { Time::setTimeScale(1.0f); }

void Stunts_CarSelection::CarShowcase() { startShowcase(); }

// Index 2 is the scene Ui_Handler uses for level selection, and the 4 in loadPlayScene is its play
// scene; the numbers must change together.
void Stunts_CarSelection::BackBt() { SceneManager::LoadScene(2); }

// These four overrides bind the base screen to the stunt car entries of Progress and to the play
// scene.
bool Stunts_CarSelection::owned(int index) const { return Progress::ownsStuntCar(index); }
void Stunts_CarSelection::setOwned(int index) { Progress::setStuntCarOwned(index); }
void Stunts_CarSelection::choose(int index) { Progress::chooseStuntCar(index); }
void Stunts_CarSelection::loadPlayScene() { SceneManager::LoadScene(4); }

void Stunts_CarSelection::rewardedforCars() {
    // Stored even when offline, so a press without network changes the target but opens no panel.
    setRewardTarget(RewardTarget::CarSelection);
    if (online()) show(loadingrewarded, true);
}

void Stunts_CarSelection::RewardedAdButtonClicked() { rewardedforCars(); }

void Stunts_CarSelection::RewardedAdCAREvent() {
    unlockShown();
    show(Selectbtn, true);
    show(CarsBuy, false);
    show(rewardedButton, false);
    CarCheck();
}

void Stunts_CarSelection::rewardedfor2xCoinsCars() {
    setRewardTarget(RewardTarget::DoubleCoinsCars);
    if (online()) askForReward(RewardTarget::DoubleCoinsCars);
}

void Stunts_CarSelection::rewardedfor2xCoinsCarsEvent() {
    Progress::doubleCoins();
    setText(cash, std::to_string(Progress::coins()));
}

void Stunts_CarSelection::rewardedforCarsEvent() {
    // Read before the loan: with 300 coins the balance goes to 50300, buy_Cars runs on that, and
    // restoreBalance puts 300 back whatever was charged.
    const int balance = Progress::coins();
    Progress::addCoins(kFreeUnlockCoins);
    buy_Cars();
    StartCoroutine(restoreBalance(balance), "restoreBalance");
    show(rewardedButton, false);
}

Coroutine Stunts_CarSelection::restoreBalance(int balance) {
    // Waits for the end of the frame, so the old balance is written after buy_Cars has run and is
    // the value that stays.
    co_await EndOfFrame();
    PlayerPrefs::SetInt("Coins", balance);
    setText(cash, "$ " + std::to_string(balance));
    Log::infof("Actual Cash{}", balance);
}

}  // namespace game
