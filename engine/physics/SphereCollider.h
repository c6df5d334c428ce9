#pragma once
// A ball of `radius` around `center`. Under a non-uniform scale the largest
// axis scale applies.
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    PhysicsField<float> radius = 0.5f;

    ColliderShape shape() const override;
    std::vector<std::string> validate() const override;
};

}  // namespace engine
