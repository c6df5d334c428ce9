/*
 * Ties the shared held-button template to helicopters. Button events reach the template's set with
 * an index and a state; the overrides here supply the helicopter to act on and the on/off method
 * pair for each index.
 */
#include "game/ui/FlyingButtons.h"

#include "engine/core/World.h"
#include "engine/reflect/Reflect.h"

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

HelicopterController* FlyingButtons::inUse(HelicopterController* current) const {
    // Keeps the present helicopter while it is active and enabled, so another one appearing does
    // not take over the buttons. The scene is searched only when there is none or it has been
    // switched off.
    if (current && current->isActiveAndEnabled()) return current;
    return world().findObjectOfType<HelicopterController>();
}

const FlyingButtons::Controls& FlyingButtons::controls() const {
    // Rows must keep the enum's order: kForward is 4, so row 4 holds the forward pair.
    static const Controls all{{
        {&HelicopterController::LiftOn, &HelicopterController::LiftOff},
        {&HelicopterController::DescendOn, &HelicopterController::DescendOff},
        {&HelicopterController::YawLeftOn, &HelicopterController::YawLeftOff},
        {&HelicopterController::YawRightOn, &HelicopterController::YawRightOff},
        {&HelicopterController::ForwardOn, &HelicopterController::ForwardOff},
        {&HelicopterController::BackOn, &HelicopterController::BackOff},
    }};
    return all;
}

}  // namespace game
