#pragma once
// The held driving buttons of the play screen (steer left, steer right,
// accelerate, brake). The ambulance the player drives is copied from a
// template when play starts and replaced by a parked-vehicle reward, so the
// buttons can't name it in the scene file: they hold their state here, and
// the car the vehicle package counts as the player's gets it at once and on
// every frame. Letting go, the controls switching off, or the player
// changing cars releases the car that had the buttons.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace packages {
class VehicleController;
}  // namespace packages
#include "game/Layer.h"

namespace game {


class DrivingButtons : public Behaviour {
public:
    void GasOn() { set(gas_, true); }
    void GasOff() { set(gas_, false); }
    void BrakeOn() { set(brake_, true); }
    void BrakeOff() { set(brake_, false); }
    void LeftOn() { set(left_, true); }
    void LeftOff() { set(left_, false); }
    void RightOn() { set(right_, true); }
    void RightOff() { set(right_, false); }

    // The car the buttons drive now, or null.
    VehicleController* driven() const { return driven_.get(); }

    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void set(bool& button, bool on);
    void apply();
    void releaseDriven();

    bool gas_ = false, brake_ = false, left_ = false, right_ = false;
    Handle<VehicleController> driven_;
};

}  // namespace engine
