#pragma once
// A capsule around `center`: `height` from end to end (caps included) along
// the axis `direction` (0 x, 1 y, 2 z), `radius` around it. A height below
// two radii makes it a ball.
#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
public:
    PhysicsField<float> radius = 0.5f;
    PhysicsField<float> height = 2.0f;
    PhysicsField<int> direction = 1;

    ColliderShape shape() const override;
    std::vector<std::string> validate() const override;
};

}  // namespace engine
