#pragma once
// The tower scene's camera: it flies in at 8 until it is within 5 units of
// its target, circles right at 5 from 2.2 s to 7.9 s once there, and always
// looks at the target.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Transform;
}  // namespace engine
#include "game/Layer.h"

namespace game {

class TowerCam : public Behaviour {
public:
    Handle<Transform> target;
    bool right = false;

    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void TrueRight();
    void FalseRight();
    friend struct TowerCamSteps;
};

}  // namespace game
