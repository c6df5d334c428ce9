/*
 * Applies its forces in the physics step from the body's velocity, while the frame update keeps
 * the air timer that chooses between grip and extra gravity.
 */
#include "game/stunt/HandleTyreGrip.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Reflect.h"

#include "game/Layer.h"

namespace game {

HR_REGISTER_TYPE(HandleTyreGrip, [](auto& t) {
    t.field("tireGrip", &HandleTyreGrip::tireGrip);
    t.field("downforce", &HandleTyreGrip::downforce);
    t.field("airTime", &HandleTyreGrip::airTime);
    t.field("tiresOnGround", &HandleTyreGrip::tiresOnGround);
});

void HandleTyreGrip::Start() {
    xVel = 0.0f;
    zVel = 0.0f;
}

void HandleTyreGrip::Update() {
    tiresOnGround = 0;
    airTime += Time::deltaTime();
}

void HandleTyreGrip::FixedUpdate() {
    auto* body = gameObject().GetComponent<Rigidbody>();
    if (!body || body->isKinematic()) return;
    const Transform& t = transform();
    // Undoing the body's rotation gives the velocity along its own axes: a car yawed 90 degrees
    // and rolling along its nose has x 0.
    const glm::vec3 local = glm::inverse(t.rotation()) * body->velocity();
    xVel = local.x;
    zVel = local.z;
    const float dt = Time::fixedDeltaTime();
    if (tiresOnGround > 0 || airTime < kGripTime) {
        // The minus sign opposes the slide: at xVel 2, tireGrip 1000 and a 0.02 s step the force
        // is -5600 along the right axis.
        body->AddForce(t.right() * (xVel * tireGrip * -140.0f * dt));
        body->AddForce(t.up() * (-downforce * std::fabs(zVel) * dt));
    } else if (airTime > kGripTime) {
        body->AddForce(Physics::gravity() * 2.0f * body->mass());
    }
}

}  // namespace game
