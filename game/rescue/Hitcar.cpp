#include "game/rescue/Hitcar.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Log.h"
#include "engine/reflect/Reflect.h"

namespace engine {

HR_REGISTER_TYPE(Hitcar, [](auto&) {});

void Hitcar::OnTriggerEnter(Collider& other) {
    GameObject& car = other.gameObject();
    if (!car.CompareTag("DrivingCar")) return;
    Log::info("hit In");
    // The crash sound, the explosion, the drivers and the broken body are the
    // cut scene's own objects; they join this crash with City cut scene 4.
    Animator* animator = car.GetComponent<Animator>();
    if (!animator) animator = car.GetComponentInChildren<Animator>(true);
    if (!animator) {
        Log::warningf("Hitcar: the car {} has no animator; its crash isn't shown", car.path());
        return;
    }
    animator->SetInteger("Count", 2);
}

}  // namespace engine
