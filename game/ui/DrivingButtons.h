#pragma once
// The held driving buttons of the play screen (steer left, steer right,
// accelerate, brake). They drive the car the vehicle package counts as the
// player's.
#include "game/Layer.h"
#include "game/ui/VehicleButtons.h"
#include "packages/vehicle/VehicleController.h"

namespace game {

class DrivingButtons : public VehicleButtons<VehicleController, 4> {
public:
    void GasOn() { set(kGas, true); }
    void GasOff() { set(kGas, false); }
    void BrakeOn() { set(kBrake, true); }
    void BrakeOff() { set(kBrake, false); }
    void LeftOn() { set(kLeft, true); }
    void LeftOff() { set(kLeft, false); }
    void RightOn() { set(kRight, true); }
    void RightOff() { set(kRight, false); }

    // The car the buttons drive now, or null.
    VehicleController* driven() const { return target(); }

protected:
    VehicleController* inUse(VehicleController* current) const override;
    const Controls& controls() const override;

private:
    enum : std::size_t { kGas, kBrake, kLeft, kRight };
};

}  // namespace game
