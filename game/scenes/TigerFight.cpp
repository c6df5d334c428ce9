/*
 * Drives the tiger by two kinds of step: a chain of Invoke calls that Start begins by itself, and
 * calls from outside that pause the path and play a clip. Both act on the same mover and
 * animation, and neither cancels the other's queued calls, so the latest call decides what plays.
 * The static turn flag in TigerLionFight selects which of PlayAnimFirst and PlayAnimSecond takes
 * effect.
 */
#include "game/scenes/TigerFight.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Reflect.h"
#include "game/scenes/SceneMotion.h"
#include "game/scenes/TigerLionFight.h"
#include "packages/waypoints/WaypointMover.h"

#include "game/Layer.h"

namespace game {

using namespace scenemotion;

struct TigerFightSteps {
    static void describe(TypeBuilder<TigerFight>& t) {
        t.field("anim", &TigerFight::anim);
        t.op("PlayAnimFirst", &TigerFight::PlayAnimFirst);
        t.op("PlayAnimSecond", &TigerFight::PlayAnimSecond);
        t.op("AttackNow", &TigerFight::AttackNow);
        t.op("TrueDont", &TigerFight::TrueDont);
        t.op("PauseIt", &TigerFight::PauseIt);
        t.op("Resume2", &TigerFight::Resume2);
        t.op("Attack2", &TigerFight::Attack2);
        t.op("PlayWalk", &TigerFight::PlayWalk);
        t.op("Attack3", &TigerFight::Attack3);
        t.op("PlayWalk2", &TigerFight::PlayWalk2);
        t.op("ResumeIt", &TigerFight::ResumeIt);
        t.op("SecondAttack", &TigerFight::SecondAttack);
    }
};
HR_REGISTER_TYPE(TigerFight, [](auto& t) { TigerFightSteps::describe(t); });

WaypointMover* TigerFight::mover() { return moverOf(gameObject()); }
void TigerFight::play(const char* clip) { playClip(anim.get(), clip); }

void TigerFight::Start() {
    anim = clipPlayerOf(gameObject());
    Invoke("PauseIt", 1.0f);
}
void TigerFight::OnDisable() { stopAll(*this); }

void TigerFight::PauseIt() {
    pauseMover(mover());
    play("Attack");
    Invoke("Resume2", 1.2f);
}
void TigerFight::Resume2() {
    resumeMover(mover());
    play("Walk");
    Invoke("Attack2", 3.0f);
}
// Unlike PauseIt, this strike and Attack3 leave the mover alone, so they don't stop the path.
void TigerFight::Attack2() {
    play("Attack");
    Invoke("PlayWalk", 1.3f);
}
void TigerFight::PlayWalk() {
    play("Walk");
    Invoke("Attack3", 3.0f);
}
void TigerFight::Attack3() {
    play("Attack");
    Invoke("PlayWalk2", 1.3f);
}
void TigerFight::PlayWalk2() { play("Walk"); }

void TigerFight::PlayAnimFirst(const std::string& s) {
    if (TigerLionFight::secondTurn) return;
    pauseMover(mover());
    playClip(anim.get(), s);
    Invoke("ResumeIt", 1.7f);
}
void TigerFight::PlayAnimSecond(const std::string& s) {
    if (!TigerLionFight::secondTurn) return;
    // Looping is switched off before the pause, so that ResumeIt goes on with a path that no
    // longer loops.
    if (WaypointMover* m = mover()) m->loopMode = PathLoopMode::None;
    pauseMover(mover());
    playClip(anim.get(), s);
    Invoke("ResumeIt", 1.7f);
}
void TigerFight::ResumeIt() {
    resumeMover(mover());
    play("Walk");
}
// Ends in the paw strike 1.2 s later and, unlike the PlayAnim calls, queues no resume.
void TigerFight::AttackNow() {
    pauseMover(mover());
    play("Attack");
    Invoke("SecondAttack", 1.2f);
}
void TigerFight::SecondAttack() { play("Attack Paw"); }
void TigerFight::TrueDont() { TigerLionFight::secondTurn = true; }

}  // namespace game
