#pragma once
// A bomb or bullet that ends on its first hit: its first child (its smoke
// trail) is left in the world where it is, and the projectile goes.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Rigidbody;
}  // namespace engine
#include "game/Layer.h"

namespace game {

class RocketCollision : public Behaviour {
public:
    Handle<Rigidbody> rb;  // own body, taken on the first frame

    void Start() override;
    void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace game
