#pragma once
// The vehicle scene's camera: looks at the shown vehicle every frame and
// moves sideways along its own right axis, so it circles the turntable.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Transform;
}  // namespace engine
#include "game/Layer.h"

namespace game {

class SelectionCam : public Behaviour {
public:
    Handle<Transform> target;
    float speed = 1.0f;  // units a second

    void Update() override;
};

}  // namespace game
