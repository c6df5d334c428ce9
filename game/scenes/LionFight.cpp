/*
 * Drives one lion by two routes that share its clip player and waypoint mover. Start sets off a
 * fixed chain of delayed calls, each step queuing the next; PlayAnim, TrueDont and Death are entry
 * points for outside events, and two of them queue a call of their own. The mover is paused for
 * the roar and for PlayAnim, but the chain's strikes leave it running.
 */
#include "game/scenes/LionFight.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Reflect.h"
#include "game/scenes/SceneMotion.h"
#include "packages/waypoints/WaypointMover.h"

#include "game/Layer.h"

namespace game {

using namespace scenemotion;

struct LionFightSteps {
    static void describe(TypeBuilder<LionFight>& t) {
        t.field("anim", &LionFight::anim);
        t.field("dont", &LionFight::dont);
        t.op("PlayAnim", &LionFight::PlayAnim);
        t.op("TrueDont", &LionFight::TrueDont);
        t.op("Death", &LionFight::Death);
        t.op("PlayRoar", &LionFight::PlayRoar);
        t.op("PlayWalk", &LionFight::PlayWalk);
        t.op("PlayAttack", &LionFight::PlayAttack);
        t.op("PlayWalk2", &LionFight::PlayWalk2);
        t.op("PlayAttack2", &LionFight::PlayAttack2);
        t.op("PlayWalk3", &LionFight::PlayWalk3);
        t.op("ResumeIt", &LionFight::ResumeIt);
        t.op("Dead", &LionFight::Dead);
    }
};
HR_REGISTER_TYPE(LionFight, [](auto& t) { LionFightSteps::describe(t); });

WaypointMover* LionFight::mover() { return moverOf(gameObject()); }
void LionFight::play(const char* clip) { playClip(anim.get(), clip); }

void LionFight::Start() {
    anim = clipPlayerOf(gameObject());
    // Counted from Start, the roar comes at 1.0 s, walking at 2.2, the strikes at 5.2 and 9.5, and
    // the last walk at 10.8.
    Invoke("PlayRoar", 1.0f);
}
void LionFight::OnDisable() { stopAll(*this); }

void LionFight::PlayRoar() {
    pauseMover(mover());
    play("Roar");
    Invoke("PlayWalk", 1.2f);
}
void LionFight::PlayWalk() {
    resumeMover(mover());
    play("Walk");
    Invoke("PlayAttack", 3.0f);
}
void LionFight::PlayAttack() {
    play("Attack");
    Invoke("PlayWalk2", 1.3f);
}
void LionFight::PlayWalk2() {
    play("Walk");
    Invoke("PlayAttack2", 3.0f);
}
void LionFight::PlayAttack2() {
    play("Attack");
    Invoke("PlayWalk3", 1.3f);
}
void LionFight::PlayWalk3() { play("Walk"); }

void LionFight::PlayAnim(const std::string& s) {
    pauseMover(mover());
    playClip(anim.get(), s);
    // The flag is read now, so setting it later does not cancel a resume already queued.
    if (!dont) Invoke("ResumeIt", 1.7f);
}
void LionFight::ResumeIt() {
    resumeMover(mover());
    play("Walk");
}
void LionFight::TrueDont() { dont = true; }
// Strikes once more and falls 1.4 s later; the mover is not touched here.
void LionFight::Death() {
    play("Attack");
    Invoke("Dead", 1.4f);
}
void LionFight::Dead() { play("Death"); }

}  // namespace game
