/*
 * Alternates a path-following animal between running and striking: Attack pauses the mover and
 * plays the blow, and PlayRun undoes both 1.9 s later.
 */
#include "game/scenes/ElephantAttack.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Reflect.h"
#include "game/scenes/SceneMotion.h"
#include "packages/waypoints/WaypointMover.h"

#include "game/Layer.h"

namespace game {

using namespace scenemotion;

struct ElephantAttackSteps {
    static void describe(TypeBuilder<ElephantAttack>& t) {
        t.field("sm", &ElephantAttack::sm);
        t.field("anim", &ElephantAttack::anim);
        t.op("Attack", &ElephantAttack::Attack);
        t.op("PlayRun", &ElephantAttack::PlayRun);
    }
};
HR_REGISTER_TYPE(ElephantAttack, [](auto& t) { ElephantAttackSteps::describe(t); });

// Looks up only what the scene left empty, so a mover or animation set by hand is kept.
void ElephantAttack::Start() {
    if (!sm) sm = moverOf(gameObject());
    if (!anim) anim = gameObject().GetComponent<Animation>();
}
void ElephantAttack::OnDisable() { stopAll(*this); }
void ElephantAttack::Attack() {
    pauseMover(sm.get());
    playClip(anim.get(), "Attack");
    // This delay is what ends the blow; change it together with the length of the "Attack" clip.
    Invoke("PlayRun", 1.9f);
}
void ElephantAttack::PlayRun() {
    resumeMover(sm.get());
    playClip(anim.get(), "Run");
}

}  // namespace game
