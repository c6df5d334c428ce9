/*
 * Plays a shooting scene as a chain of named Invoke calls, each step queuing what follows, from
 * StartThings to OnCallBt. Beside the chain runs a small firing loop: TrueShoot sets `shoot` and
 * `delay`, FixedUpdate fires when both are set and clears `delay`, and StopIt sets it again after
 * the shot interval. `shoot` means that the gunman is firing at all; `delay`, despite its name,
 * means that the next shot is due.
 */
#include "game/scenes/Shooting.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Log.h"
#include "engine/reflect/Reflect.h"
#include "game/scenes/SceneMotion.h"
#include "game/scenes/SceneSteps.h"
#include "packages/waypoints/WaypointMover.h"

#include "game/Layer.h"

namespace game {

using namespace scenestep;

// The op names here are the strings that Invoke is given below, so renaming a step means changing
// both.
struct ShootingSteps {
    static void describe(TypeBuilder<Shooting>& t) {
        t.field("shooter", &Shooting::shooter);
        t.field("bulletPoint", &Shooting::bulletPoint);
        t.field("shootPosition", &Shooting::shootPosition);
        t.field("bullet", &Shooting::bullet);
        t.field("muzzle", &Shooting::muzzle);
        t.field("anim", &Shooting::anim);
        t.field("car", &Shooting::car);
        t.field("policeCar", &Shooting::policeCar);
        t.field("policeMan", &Shooting::policeMan);
        t.field("doctorMan", &Shooting::doctorMan);
        t.field("callButton", &Shooting::callButton);
        t.field("effectCam", &Shooting::effectCam);
        t.field("muzzleFlashParticle", &Shooting::muzzleFlashParticle);
        t.field("g", &Shooting::g);
        t.field("shoot", &Shooting::shoot);
        t.field("delay", &Shooting::delay);
        t.field("carSource", &Shooting::carSource);
        t.field("bulletEffectsSource", &Shooting::bulletEffectsSource);
        t.field("policeSirenSource", &Shooting::policeSirenSource);
        t.op("StartShooting", &Shooting::StartShooting);
        t.op("StartThings", &Shooting::StartThings);
        t.op("TrueShoot", &Shooting::TrueShoot);
        t.op("FalseShoot", &Shooting::FalseShoot);
        t.op("FalseShooter", &Shooting::FalseShooter);
        t.op("OnPoliceCar", &Shooting::OnPoliceCar);
        t.op("PoliceSound", &Shooting::PoliceSound);
        t.op("OnPoliceMan", &Shooting::OnPoliceMan);
        t.op("OnDoctorMan", &Shooting::OnDoctorMan);
        t.op("OnCallBt", &Shooting::OnCallBt);
        t.op("StopIt", &Shooting::StopIt);
    }
};
HR_REGISTER_TYPE(Shooting, [](auto& t) { ShootingSteps::describe(t); });

void Shooting::Start() { Invoke("StartThings", 5.3f); }
void Shooting::OnDisable() { endScene(*this, callButton); }

void Shooting::StartThings() {
    if (Animator* a = anim.get()) a->SetBool("Shoot", true);
    if (shooter && shootPosition) shooter->setPositionAndRotation(shootPosition->position(), shootPosition->rotation());
    else scenemotion::need(*this, nullptr, "shooter and shootPosition");
    Invoke("TrueShoot", 2.4f);
}
// Opens the firing window at 5.3 + 2.4 = 7.7 s; with both flags set, the next physics step fires
// the first shot.
void Shooting::TrueShoot() {
    shoot = true;
    delay = true;
    on(muzzleFlashParticle);
    play(bulletEffectsSource);
    Invoke("FalseShoot", 4.0f);
}
// Closes the window at 11.7 s. A StopIt still queued then finds `shoot` clear and leaves `delay`
// false, so no late shot follows.
void Shooting::FalseShoot() {
    shoot = false;
    delay = false;
    off(muzzleFlashParticle);
    stop(bulletEffectsSource);
    Invoke("FalseShooter", 2.0f);
}
void Shooting::FalseShooter() {
    if (shooter) shooter->gameObject().SetActive(false);
    // 11.7 + 2.0 + 1.0: OnPoliceCar runs at 14.7 s.
    Invoke("OnPoliceCar", 1.0f);
}
void Shooting::OnPoliceCar() {
    play(carSource);
    if (GameObject* c = car.get()) {
        if (auto* mover = c->GetComponent<WaypointMover>()) {
            mover->setEnabled(true);
            startMover(c);
        } else {
            scenemotion::need(*this, nullptr, "a waypoint mover on car");
        }
    }
    on(policeCar);
    // Both delays count from this step, not from each other: the siren starts at 20.7 s and
    // OnPoliceMan runs at 26.2 s.
    Invoke("PoliceSound", 6.0f);
    Invoke("OnPoliceMan", 11.5f);
}
void Shooting::PoliceSound() {
    Log::info("Yahan");
    stop(carSource);
    play(policeSirenSource);
}
void Shooting::OnPoliceMan() {
    off(effectCam);
    on(policeMan);
    stop(policeSirenSource);
    Invoke("OnDoctorMan", 7.0f);
}
void Shooting::OnDoctorMan() {
    on(doctorMan);
    ringCallSound(*this);
    Invoke("OnCallBt", 3.0f);
}
void Shooting::OnCallBt() { on(callButton); }

// Fires at most one bullet per physics step. Left to itself it shoots at about 7.7 s and 10.2 s;
// the StopIt due at 12.7 s comes after the window has closed.
void Shooting::FixedUpdate() {
    if (!(shoot && delay)) return;
    if (bullet && bulletPoint) {
        GameObject& copy = Instantiate(*bullet, bulletPoint->position(), bulletPoint->rotation());
        g = &copy;
        if (auto* body = copy.GetComponent<Rigidbody>())
            body->AddForce(copy.transform().forward() * kBulletForce, ForceMode::Force);
    } else {
        scenemotion::need(*this, nullptr, "bullet and bulletPoint");
    }
    // Reached with or without a bullet, so when the template is missing `need` is called once per
    // interval and not on every physics step.
    if (ParticleSystem* p = muzzle.get()) p->Play();
    delay = false;
    Invoke("StopIt", kShotInterval);
}
void Shooting::StopIt() {
    if (shoot) delay = true;
}
// Makes the next shot due without waiting for the queued StopIt, which stays queued and can make a
// further shot due.
void Shooting::StartShooting() { StopIt(); }

}  // namespace game
