/*
 * Reacts to a trigger touch by a tagged object and starts a clip on that object's child 0, with a
 * warning when there is nothing to play it on.
 */
#include "game/rescue/HitAnimal.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Log.h"
#include "engine/reflect/Reflect.h"
#include "game/rescue/RescueTriggerHelpers.h"

#include "game/Layer.h"

namespace game {

HR_REGISTER_TYPE(HitAnimal, [](auto&) {});

void HitAnimal::OnTriggerEnter(Collider& other) {
    GameObject& car = other.gameObject();
    if (!car.CompareTag("DrivingCar")) return;
    GameObject* figure = childObject(&car, 0);
    // A missing child 0 and a child without an Animation both end as null here, so one check
    // covers both.
    auto* clips = figure ? figure->GetComponent<Animation>() : nullptr;
    if (clips)
        clips->Play("Death");
    else
        Log::warningf("HitAnimal: {} has no clip player on its child 0; \"Death\" isn't played", car.path());
    Log::info("hit In");
}

}  // namespace game
