/*
 * Plays out a crash when a tagged car enters the trigger, drawing on two sources: the running
 * CutScene4 for sound, explosion, driver and texture, and the car itself for the animation. The
 * two are independent, so without the cut scene the car's animator is still switched. Each missing
 * piece is skipped and the steps after it go on.
 */
#include "game/rescue/Hitcar.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Log.h"
#include "engine/reflect/Reflect.h"
#include "game/scenes/CutScene4.h"

#include "game/Layer.h"

namespace game {

HR_REGISTER_TYPE(Hitcar, [](auto&) {});

void Hitcar::OnTriggerEnter(Collider& other) {
    GameObject& car = other.gameObject();
    if (!car.CompareTag("DrivingCar")) return;
    Log::info("hit In");
    CutScene4* scene = CutScene4::instance.get();
    if (!scene)
        Log::warning("Hitcar: City cut scene 4 hasn't run; the crash has no sound, explosion or broken body");
    if (scene) {
        if (AudioSource* effects = scene->soundsEffectsSource.get()) {
            if (scene->otherCrashSound) effects->PlayOneShot(scene->otherCrashSound);
        } else {
            Log::warning("Hitcar: cut scene 4 has no soundsEffectsSource; the crash is silent");
        }
        if (GameObject* blast = scene->explosionObject.get()) blast->SetActive(true);
    }
    Animator* animator = car.GetComponent<Animator>();
    // The animator may sit on a child of the car; passing true includes inactive children.
    if (!animator) animator = car.GetComponentInChildren<Animator>(true);
    if (animator)
        animator->SetInteger("Count", 2);
    else
        Log::warningf("Hitcar: the car {} has no animator; it doesn't crash", car.path());
    if (!scene) return;
    // The size test must come first, as it keeps index 1 inside the list; the second test catches
    // an empty slot.
    if (scene->Drivers.size() > 1 && scene->Drivers[1])
        scene->Drivers[1]->SetActive(true);
    else
        Log::warning("Hitcar: cut scene 4 has no Drivers[1] to show");
    if (scene->carMat) scene->carMat->setMainTexture(scene->breakTexture);
}

}  // namespace game
