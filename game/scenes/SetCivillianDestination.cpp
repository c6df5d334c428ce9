/*
 * Queues a single decision about a civilian at start and carries it out 7.8 s later, through the
 * animator and, for a living one, the navigation agent. Disabling the component cancels the queued
 * call.
 */
#include "game/scenes/SetCivillianDestination.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "game/scenes/SceneMotion.h"
#include "packages/nav/NavAgent.h"

#include "game/Layer.h"

namespace game {

struct SetCivillianDestinationSteps {
    static void describe(TypeBuilder<SetCivillianDestination>& t) {
        t.field("dest", &SetCivillianDestination::dest);
        t.op("Check", &SetCivillianDestination::Check);
    }
};
HR_REGISTER_TYPE(SetCivillianDestination, [](auto& t) { SetCivillianDestinationSteps::describe(t); });

void SetCivillianDestination::Start() { Invoke("Check", 7.8f); }
void SetCivillianDestination::OnDisable() { CancelInvoke(); }

void SetCivillianDestination::Check() {
    auto* anim = gameObject().GetComponent<Animator>();
    // The tag is read when Check runs, so a civilian tagged "Dead" during the wait still counts as
    // dead; the return keeps it from running.
    if (gameObject().CompareTag("Dead")) {
        if (anim) anim->SetBool("Death", true);
        if (Transform* blood = transform().Find("blood")) blood->gameObject().SetActive(true);
        return;
    }
    if (auto* agent = gameObject().GetComponent<NavAgent>()) {
        agent->setEnabled(true);
        if (dest) agent->SetDestination(dest->position());
        else scenemotion::need(*this, nullptr, "dest");
    }
    // Set even when the agent or `dest` is missing.
    if (anim) anim->SetBool("Run", true);
}

}  // namespace game
