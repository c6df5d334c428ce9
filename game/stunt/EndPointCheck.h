#pragma once
// The goal zone of a stunt course. When the car (tagged "Player") drives in
// it is parked at `endCarPos`, the celebration and the final camera come
// on, the robot figure climbs out for one of four end moves, the car's
// engine and every car's sound go quiet, the stunt controls go away and the
// level completes 5 seconds later.
//
// The goal takes the first car that reaches it only: a second entry (the
// parked car bounced out and back) would complete the level, and pay for
// it, twice.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
#include "game/Layer.h"

namespace game {

class EndPointCheck : public Behaviour {
public:
    static constexpr float kCompleteAfter = 5.0f;
    static constexpr float kParkedDrag = 40.0f;

    Handle<GameObject> particles;
    Handle<GameObject> finalCam;
    Handle<Transform> endCarPos;

    bool reached() const { return reached_; }

    void OnTriggerEnter(Collider& other) override;
    void CallLevelComplete();

private:
    bool reached_ = false;
};

}  // namespace game
