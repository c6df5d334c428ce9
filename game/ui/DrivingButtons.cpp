#include "game/ui/DrivingButtons.h"

#include "engine/core/World.h"
#include "engine/reflect/Reflect.h"
#include "packages/vehicle/VehicleController.h"
#include "packages/vehicle/VehicleRegistry.h"

#include "game/Layer.h"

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

void DrivingButtons::set(bool& button, bool on) {
    button = on;
    // Switched off, the buttons let go of everything (OnDisable); a release
    // that comes after that only clears its own state.
    if (isActiveAndEnabled()) apply();
}

void DrivingButtons::Update() { apply(); }

void DrivingButtons::OnDisable() {
    gas_ = brake_ = left_ = right_ = false;
    releaseDriven();
}

void DrivingButtons::OnDestroy() { releaseDriven(); }

void DrivingButtons::apply() {
    auto* registry = world().findSystem<VehicleRegistry>();
    VehicleController* car = registry ? registry->player() : nullptr;
    if (car != driven_.get()) releaseDriven();
    if (!car) return;
    driven_ = car;
    gas_ ? car->GasOn() : car->GasOff();
    brake_ ? car->BrakeOn() : car->BrakeOff();
    left_ ? car->LeftOn() : car->LeftOff();
    right_ ? car->RightOn() : car->RightOff();
}

void DrivingButtons::releaseDriven() {
    if (VehicleController* old = driven_.get()) {
        old->GasOff();
        old->BrakeOff();
        old->LeftOff();
        old->RightOff();
    }
    driven_.reset();
}

}  // namespace engine
