#pragma once
// A box: `size` edge lengths around `center`, in the object's frame.
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    PhysicsField<glm::vec3> size{glm::vec3(1.0f)};

    ColliderShape shape() const override;
    bool shapeMatches(const ColliderShape& seen) const override;
    std::vector<std::string> validate() const override;
};

}  // namespace engine
