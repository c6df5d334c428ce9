/*
 * Drives a short flying shot with two flags: a coroutine sets the times and Update does the moving
 * while a flag is true. The ambulance flies for 4 s, about 52 units at 13 per second; the camera
 * drifts for 6 s, about 16.2 units at 2.7.
 */
#include "game/scenes/DivingCam.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"

#include "game/Layer.h"

namespace game {

HR_REGISTER_TYPE(DivingCam, [](auto& t) {
    t.field("robot", &DivingCam::robot);
    t.field("landing", &DivingCam::landing);
    t.field("ambulance", &DivingCam::ambulance);
    t.field("cam", &DivingCam::cam);
    t.field("forward", &DivingCam::forward);
    t.field("left", &DivingCam::left);
});

void DivingCam::Start() {
    forward = true;
    left = true;
    StartCoroutine(sequence());
}

Coroutine DivingCam::sequence() {
    co_await Seconds(4.0f);
    forward = false;
    co_await Seconds(2.0f);
    left = false;
    if (GameObject* r = robot.get()) r->SetActive(true);
    co_await Seconds(2.0f);
    // The landing goes on before this object goes off, so one of the two is active throughout.
    if (GameObject* l = landing.get()) l->SetActive(true);
    gameObject().SetActive(false);
}

void DivingCam::Update() {
    const float dt = Time::deltaTime();
    if (forward && ambulance) ambulance->Translate(glm::vec3(0.0f, 0.0f, kFlySpeed * dt), Space::Self);
    if (left && cam) {
        // The drift follows the camera's own left, and LookAt turns the camera after each move, so
        // its path bends around the robot instead of running straight.
        cam->Translate(glm::vec3(-kDriftSpeed * dt, 0.0f, 0.0f), Space::Self);
        if (GameObject* r = robot.get()) cam->LookAt(r->transform());
    }
}

}  // namespace game
