/*
 * Runs a dog's leap as a chain of delayed calls. Counted from Attack, the jump clip starts at 2.5
 * s, the path pauses at 2.9 s, and path and run clip resume at 4.6 s. IncreaseSpeed works apart
 * from this, on the agent.
 */
#include "game/scenes/DogThings.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Reflect.h"
#include "game/scenes/SceneMotion.h"
#include "packages/nav/NavAgent.h"
#include "packages/waypoints/WaypointMover.h"

#include "game/Layer.h"

namespace game {

using namespace scenemotion;

struct DogThingsSteps {
    static void describe(TypeBuilder<DogThings>& t) {
        t.field("sm", &DogThings::sm);
        t.field("anim", &DogThings::anim);
        t.op("IncreaseSpeed", &DogThings::IncreaseSpeed);
        t.op("Attack", &DogThings::Attack);
        t.op("Jump", &DogThings::Jump);
        t.op("PauseIt", &DogThings::PauseIt);
        t.op("ResumeIt", &DogThings::ResumeIt);
    }
};
HR_REGISTER_TYPE(DogThings, [](auto& t) { DogThingsSteps::describe(t); });

void DogThings::Start() {
    sm = moverOf(gameObject());
    anim = gameObject().GetComponent<Animation>();
    clipSpeed(anim.get(), "Run", 0.57f);
}
void DogThings::OnDisable() { stopAll(*this); }
// The gain adds up with each call: an agent at 3.0 goes to 3.72, then 4.44. Without an agent
// nothing happens.
void DogThings::IncreaseSpeed() {
    if (auto* agent = gameObject().GetComponent<NavAgent>()) agent->speed += 0.72f;
}
void DogThings::Attack() { Invoke("Jump", 2.5f); }
void DogThings::Jump() {
    playClip(anim.get(), "JumpLow");
    // The dog keeps moving along its path for the first 0.4 s of the jump, so the take-off carries
    // it forward.
    Invoke("PauseIt", 0.4f);
}
void DogThings::PauseIt() {
    pauseMover(sm.get());
    Invoke("ResumeIt", 1.7f);
}
void DogThings::ResumeIt() {
    resumeMover(sm.get());
    playClip(anim.get(), "Run");
}

}  // namespace game
