#pragma once
// Moves its object steadily: movementVector units per second of game time,
// along the object's own axes.
#include "engine/core/Component.h"

#include <glm/glm.hpp>

#include "game/Layer.h"

namespace game {

class Movement : public Behaviour {
public:
    glm::vec3 movementVector{0.0f};
    void Update() override;
};

}  // namespace game
