#include "game/ui/FlyingButtons.h"

#include "engine/core/World.h"
#include "engine/reflect/Reflect.h"
#include "packages/heli/HelicopterController.h"

#include "game/Layer.h"

namespace game {

HR_REGISTER_TYPE(FlyingButtons, [](auto& t) {
    t.op("UpOn", &FlyingButtons::UpOn);
    t.op("UpOff", &FlyingButtons::UpOff);
    t.op("DownOn", &FlyingButtons::DownOn);
    t.op("DownOff", &FlyingButtons::DownOff);
    t.op("TurnLeftOn", &FlyingButtons::TurnLeftOn);
    t.op("TurnLeftOff", &FlyingButtons::TurnLeftOff);
    t.op("TurnRightOn", &FlyingButtons::TurnRightOn);
    t.op("TurnRightOff", &FlyingButtons::TurnRightOff);
    t.op("ForwardOn", &FlyingButtons::ForwardOn);
    t.op("ForwardOff", &FlyingButtons::ForwardOff);
    t.op("BackOn", &FlyingButtons::BackOn);
    t.op("BackOff", &FlyingButtons::BackOff);
});

void FlyingButtons::set(bool& button, bool on) {
    button = on;
    // Switched off, the buttons let go of everything (OnDisable); a release
    // that comes after that only clears its own state.
    if (isActiveAndEnabled()) apply();
}

void FlyingButtons::Update() { apply(); }

void FlyingButtons::OnDisable() {
    up_ = down_ = turnLeft_ = turnRight_ = forward_ = back_ = false;
    releaseFlown();
}

void FlyingButtons::OnDestroy() { releaseFlown(); }

void FlyingButtons::apply() {
    HelicopterController* heli = flown_.get();
    if (!heli || !heli->isActiveAndEnabled()) heli = world().findObjectOfType<HelicopterController>();
    if (heli != flown_.get()) releaseFlown();
    if (!heli) return;
    flown_ = heli;
    up_ ? heli->LiftOn() : heli->LiftOff();
    down_ ? heli->DescendOn() : heli->DescendOff();
    turnLeft_ ? heli->YawLeftOn() : heli->YawLeftOff();
    turnRight_ ? heli->YawRightOn() : heli->YawRightOff();
    forward_ ? heli->ForwardOn() : heli->ForwardOff();
    back_ ? heli->BackOn() : heli->BackOff();
}

void FlyingButtons::releaseFlown() {
    if (HelicopterController* old = flown_.get()) {
        old->LiftOff();
        old->DescendOff();
        old->YawLeftOff();
        old->YawRightOff();
        old->ForwardOff();
        old->BackOff();
    }
    flown_.reset();
}

}  // namespace engine
