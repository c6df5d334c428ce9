/*
 * Ends a projectile on collision, after letting its first child go.
 */
#include "game/scenes/RocketCollision.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Log.h"
#include "engine/reflect/Reflect.h"

#include "game/Layer.h"

namespace game {

HR_REGISTER_TYPE(RocketCollision, [](auto& t) { t.field("rb", &RocketCollision::rb); });

void RocketCollision::Start() { rb = gameObject().GetComponent<Rigidbody>(); }

void RocketCollision::OnCollisionEnter(const Collision&) {
    Log::info("Count+");
    // Must come before the switch-off, or the child would go inactive with its parent; true keeps
    // its world position.
    if (transform().childCount() > 0) transform().GetChild(0)->SetParent(nullptr, true);
    gameObject().SetActive(false);
}

}  // namespace game
