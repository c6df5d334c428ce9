#pragma once
// The ambulance screen of the vehicle scene (City and Jungle mode): the
// four ambulances on the turntable, bought with coins or unlocked by a
// rewarded ad; the chosen one is stored under "CurrentVehicle" and the play
// scene loads after the loading pause.
#include "game/ui/VehicleShowroom.h"

#include "game/Layer.h"

namespace game {

class Cars_Selection : public VehicleShowroom {
public:
    static Handle<Cars_Selection> instance;  // set on creation

    void Awake() override;
    void OnEnable() override;
    void Start() override;

    void AmbShowcase();
    void BackBt();
    void rewardedforAmbulance();
    void RewardedAdButtonClicked();
    void RewardedAdAMBEvent();
    void rewardedfor2xCoinsAmb();
    void rewardedfor2xCoinsAmbEvent();

protected:
    const char* screenName() const override { return "Cars_Selection"; }
    bool owned(int index) const override;
    void setOwned(int index) override;
    void choose(int index) override;
    void loadPlayScene() override;
};

}  // namespace game
