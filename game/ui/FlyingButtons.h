#pragma once
// The held flying buttons of the play screen (up, down, turn left, turn
// right, forward, back). They fly whichever flying ambulance is out: the
// first active helicopter controller of the scene.
#include "game/Layer.h"
#include "game/ui/VehicleButtons.h"
#include "packages/heli/HelicopterController.h"

namespace game {

class FlyingButtons : public VehicleButtons<HelicopterController, 6> {
public:
    void UpOn() { set(kUp, true); }
    void UpOff() { set(kUp, false); }
    void DownOn() { set(kDown, true); }
    void DownOff() { set(kDown, false); }
    void TurnLeftOn() { set(kTurnLeft, true); }
    void TurnLeftOff() { set(kTurnLeft, false); }
    void TurnRightOn() { set(kTurnRight, true); }
    void TurnRightOff() { set(kTurnRight, false); }
    void ForwardOn() { set(kForward, true); }
    void ForwardOff() { set(kForward, false); }
    void BackOn() { set(kBack, true); }
    void BackOff() { set(kBack, false); }

    // The flying ambulance the buttons fly now, or null.
    HelicopterController* flown() const { return target(); }

protected:
    HelicopterController* inUse(HelicopterController* current) const override;
    const Controls& controls() const override;

private:
    enum : std::size_t { kUp, kDown, kTurnLeft, kTurnRight, kForward, kBack };
};

}  // namespace game
