#pragma once
// The diving opening of a Mega Ramp level: an ambulance flies over the
// course while the camera drifts left watching the robot; after 6 s the
// robot drops out, after 8 s the landing set-up takes over and this part of
// the opening switches itself off. The robot's landing starts the level.
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
#include "game/Layer.h"

namespace game {

class DivingCam : public Behaviour {
public:
    static constexpr float kFlySpeed = 13.0f;
    static constexpr float kDriftSpeed = 2.7f;

    Handle<GameObject> robot;
    Handle<GameObject> landing;
    Handle<Transform> ambulance;
    Handle<Transform> cam;
    bool forward = false;
    bool left = false;

    void Start() override;
    void Update() override;

private:
    Coroutine sequence();
};

}  // namespace game
