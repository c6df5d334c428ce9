/*
 * Ties the shared held-button template to cars. Button events reach the template's set with an
 * index and a state, and the two overrides here supply the car to act on and the on/off method
 * pair for each index.
 */
#include "game/ui/DrivingButtons.h"

#include "engine/core/World.h"
#include "engine/reflect/Reflect.h"
#include "packages/vehicle/VehicleRegistry.h"

namespace game {

HR_REGISTER_TYPE(DrivingButtons, [](auto& t) {
    t.op("GasOn", &DrivingButtons::GasOn);
    t.op("GasOff", &DrivingButtons::GasOff);
    t.op("BrakeOn", &DrivingButtons::BrakeOn);
    t.op("BrakeOff", &DrivingButtons::BrakeOff);
    t.op("LeftOn", &DrivingButtons::LeftOn);
    t.op("LeftOff", &DrivingButtons::LeftOff);
    t.op("RightOn", &DrivingButtons::RightOn);
    t.op("RightOff", &DrivingButtons::RightOff);
});

// Ignores the car used so far and asks the registry again, so the buttons follow a change of
// player car; null without a registry.
VehicleController* DrivingButtons::inUse(VehicleController*) const {
    auto* registry = world().findSystem<VehicleRegistry>();
    return registry ? registry->player() : nullptr;
}

const DrivingButtons::Controls& DrivingButtons::controls() const {
    // Rows must keep the enum's order: kBrake is 1, so row 1 holds the brake pair.
    static const Controls all{{
        {&VehicleController::GasOn, &VehicleController::GasOff},
        {&VehicleController::BrakeOn, &VehicleController::BrakeOff},
        {&VehicleController::LeftOn, &VehicleController::LeftOff},
        {&VehicleController::RightOn, &VehicleController::RightOff},
    }};
    return all;
}

}  // namespace game
