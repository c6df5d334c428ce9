#pragma once
// The stunt car screen of the vehicle scene (Mega Ramp mode): the twelve
// stunt cars on the turntable, bought with coins or unlocked by a rewarded
// ad shown by the screen's own loading panel; the chosen one is stored
// under "CurrentStuntCar" and the play scene loads after the loading pause.
#include "game/ui/VehicleShowroom.h"

#include "game/Layer.h"

namespace game {

class Stunts_CarSelection : public VehicleShowroom {
public:
    static constexpr int kFreeUnlockCoins = 50000;
    static Handle<Stunts_CarSelection> instance;  // set on creation

    Handle<GameObject> loadingrewarded;  // the screen's own rewarded loading panel

    void Awake() override;
    void OnEnable() override;
    void Start() override;

    void CarShowcase();
    void BackBt();
    void rewardedforCars();
    void RewardedAdButtonClicked();
    void RewardedAdCAREvent();
    void rewardedfor2xCoinsCars();
    void rewardedfor2xCoinsCarsEvent();
    // Unlocks the shown car without charge (bound in the scene, if at all).
    void rewardedforCarsEvent();

protected:
    const char* screenName() const override { return "Stunts_CarSelection"; }
    bool owned(int index) const override;
    void setOwned(int index) override;
    void choose(int index) override;
    void loadPlayScene() override;

private:
    Coroutine restoreBalance(int balance);
};

}  // namespace game
