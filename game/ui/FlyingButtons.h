#pragma once
// The held flying buttons of the play screen (up, down, turn left, turn
// right, forward, back). They fly whichever flying ambulance is out: the
// first active helicopter controller of the scene gets their state at once
// and on every frame, and is released when the buttons are let go, switched
// off with the flying controls, or another one takes its place.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace packages {
class HelicopterController;
}  // namespace packages
#include "game/Layer.h"

namespace game {


class FlyingButtons : public Behaviour {
public:
    void UpOn() { set(up_, true); }
    void UpOff() { set(up_, false); }
    void DownOn() { set(down_, true); }
    void DownOff() { set(down_, false); }
    void TurnLeftOn() { set(turnLeft_, true); }
    void TurnLeftOff() { set(turnLeft_, false); }
    void TurnRightOn() { set(turnRight_, true); }
    void TurnRightOff() { set(turnRight_, false); }
    void ForwardOn() { set(forward_, true); }
    void ForwardOff() { set(forward_, false); }
    void BackOn() { set(back_, true); }
    void BackOff() { set(back_, false); }

    // The flying ambulance the buttons fly now, or null.
    HelicopterController* flown() const { return flown_.get(); }

    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void set(bool& button, bool on);
    void apply();
    void releaseFlown();

    bool up_ = false, down_ = false, turnLeft_ = false, turnRight_ = false, forward_ = false, back_ = false;
    Handle<HelicopterController> flown_;
};

}  // namespace engine
