/*
 * Ends the robot's fall and hands over to the stunt level. A tagged target entering the trigger
 * leads to Land(), which is also registered as an operation and has no guard of its own against a
 * second call. Land() treats the robot and the level controller separately, so a missing animator
 * doesn't keep the level from starting.
 */
#include "game/rescue/Landing.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Log.h"
#include "engine/reflect/Reflect.h"
#include "game/stunt/StuntGameManager.h"

#include "game/Layer.h"

namespace game {

HR_REGISTER_TYPE(Landing, [](auto& t) {
    t.field("heroAnim", &Landing::heroAnim);
    t.op("Land", &Landing::Land);
});

void Landing::OnTriggerEnter(Collider& other) {
    GameObject& target = other.gameObject();
    if (!target.CompareTag("Destiny")) return;
    // Retagged before landing, so a later enter event from this target fails the tag test above.
    target.setTag("Untagged");
    Land();
}

void Landing::Land() {
    if (Animator* animator = heroAnim.get()) {
        animator->SetBool("Land", true);
        // The body is taken from the animator's object, which need not be this one.
        if (auto* body = animator->gameObject().GetComponent<Rigidbody>()) Destroy(*body);
    } else {
        Log::warningf("Landing: {} has no heroAnim; the robot lands without its animation", gameObject().path());
    }
    if (StuntGameManager* stunt = StuntGameManager::instance.get())
        stunt->callOperation("StartGame");
    else
        Log::warning("Landing: no stunt level controller (StuntGameManager); the stunt level isn't started");
}

}  // namespace game
