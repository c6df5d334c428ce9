/*
 * Ends a stunt level when the player's car enters the trigger: it parks the car, shows the final
 * effects and the hero figure, and takes away control and sound. All this happens within one
 * OnTriggerEnter call; only the completion waits, queued by Invoke and passed on to Ui_Handler.
 * Wired objects and components are checked for null one by one, so a missing one skips just its
 * own part.
 */
#include "game/stunt/EndPointCheck.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Log.h"
#include "engine/reflect/Reflect.h"
#include "game/stunt/HeroStunt.h"
#include "game/stunt/StuntGameManager.h"
#include "game/ui/Ui_Handler.h"
#include "game/util/AllAudioSources.h"
#include "packages/vehicle/VehicleController.h"

#include "game/Layer.h"

namespace game {

HR_REGISTER_TYPE(EndPointCheck, [](auto& t) {
    t.field("particles", &EndPointCheck::particles);
    t.field("finalCam", &EndPointCheck::finalCam);
    t.field("endCarPos", &EndPointCheck::endCarPos);
    t.op("CallLevelComplete", &EndPointCheck::CallLevelComplete);
});

void EndPointCheck::OnTriggerEnter(Collider& other) {
    GameObject& car = other.gameObject();
    // The tag and the components are looked for on the collider's own object, so they must sit
    // there and not on a parent. `reached_` is set only after the tag test, so other objects don't
    // use up the single run.
    if (!car.CompareTag("Player") || reached_) return;
    reached_ = true;

    auto* body = car.GetComponent<Rigidbody>();
    // The body is held kinematic while the car is placed and let go further down, where the
    // parking drag is set.
    if (body) body->setIsKinematic(true);
    if (const Transform* park = endCarPos.get())
        car.transform().setPositionAndRotation(park->position(), park->rotation());
    if (GameObject* p = particles.get()) p->SetActive(true);
    if (GameObject* cam = finalCam.get()) cam->SetActive(true);

    if (auto* show = car.GetComponent<HeroStunt>()) {
        show->StopShow();
        // Disabling the component leaves its `hero` and `targetPos` readable, which the lines
        // below rely on.
        show->setEnabled(false);
        if (GameObject* figure = show->hero.get()) {
            figure->SetActive(true);
            if (const Transform* raised = show->targetPos.get())
                figure->transform().setPosition(raised->position() - glm::vec3(0.0f, 0.1f, 0.0f));
            if (auto* animator = figure->GetComponent<Animator>()) {
                animator->SetInteger("Random", Random::range(1, 5));
                animator->applyRootMotion = true;
            }
        }
    }
    if (body) {
        body->setIsKinematic(false);
        body->setDrag(kParkedDrag);
    }
    if (auto* controller = car.GetComponent<VehicleController>()) {
        controller->setEnabled(false);
        // Goes through the scene's AllAudioSources objects, not just the car's own, but only when
        // the car has a VehicleController.
        for (AllAudioSources* sounds : FindObjectsOfType<AllAudioSources>(true))
            if (GameObject* source = sounds->source.get()) source->SetActive(false);
    }
    if (StuntGameManager* stunt = StuntGameManager::instance.get()) stunt->HideControlles();
    Invoke("CallLevelComplete", kCompleteAfter);
}

void EndPointCheck::CallLevelComplete() {
    if (Ui_Handler* ui = Ui_Handler::instance.get())
        ui->GameCompleted();
    else
        Log::warning("EndPointCheck: no result controller (Ui_Handler); the level isn't completed");
}

}  // namespace game
