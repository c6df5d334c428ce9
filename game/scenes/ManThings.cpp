/*
 * Turns one outside call, Fall, into an animation, a shown child and a delayed hand-over to the
 * instruction panel. Each part is skipped on its own if its object is missing. Switching the man
 * off cancels whatever is still queued.
 */
#include "game/scenes/ManThings.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "game/scenes/InstructionHandOver.h"

#include "game/Layer.h"

namespace game {

HR_REGISTER_TYPE(ManThings, [](auto& t) {
    t.field("anim", &ManThings::anim);
    t.op("Fall", &ManThings::Fall);
    t.op("OnPanel", &ManThings::OnPanel);
    t.op("wait", &ManThings::wait);
});

void ManThings::Start() { anim = gameObject().GetComponent<Animator>(); }
void ManThings::OnDisable() { CancelInvoke(); }

void ManThings::Fall() {
    // Covers a Fall that arrives before Start has fetched the animator.
    if (!anim) anim = gameObject().GetComponent<Animator>();
    if (Animator* a = anim.get()) a->SetBool("Fall", true);
    if (Transform* blood = transform().Find("blood")) blood->gameObject().SetActive(true);
    Transform* parent = transform().parent();
    // Without an active parent no panel is queued; otherwise 1.5 s here and the hand-over's
    // default 0.5 s make 2 s.
    if (parent && parent->gameObject().activeInHierarchy()) Invoke("OnPanel", 1.5f);
}
void ManThings::OnPanel() { handover::OnPanel(*this, {.banner = false}); }
void ManThings::wait() { handover::wait(); }

}  // namespace game
