#pragma once
// The shooting scene (a gunman opens fire on a car; police and a doctor
// come; the phone rings and the call button shows): its wired fields, which
// the call sequence AttendCall6 reads (doctorMan, policeMan). The gunman
// steps out at 5.3 s and fires from 7.7 s for 4 s: at once and every 2.5 s
// on the physics step (two shots, more with StartShooting); the police car
// comes at 13.7 s, the policeman at 25.2 s, the doctor and the ringing phone
// at 32.2 s, and the call button at 36.2 s.
#include <vector>

#include "engine/core/Coroutine.h"

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Animator;
class AudioSource;
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace engine
#include "game/Layer.h"

namespace game {

class Shooting : public Behaviour {
public:
    Handle<Transform> shooter;
    Handle<Transform> bulletPoint;
    Handle<Transform> shootPosition;
    Handle<GameObject> bullet;  // template
    Handle<ParticleSystem> muzzle;
    Handle<Animator> anim;
    Handle<GameObject> car;
    Handle<GameObject> policeCar;
    Handle<GameObject> policeMan;
    Handle<GameObject> doctorMan;
    Handle<GameObject> callButton;
    Handle<GameObject> effectCam;
    Handle<GameObject> muzzleFlashParticle;
    Handle<GameObject> g;  // the last bullet
    bool shoot = false;
    bool delay = false;
    Handle<AudioSource> carSource;
    Handle<AudioSource> bulletEffectsSource;
    Handle<AudioSource> policeSirenSource;

    static constexpr float kBulletForce = 6000.0f;
    static constexpr float kShotInterval = 2.5f;

    void Start() override;
    void FixedUpdate() override;
    void OnDisable() override;
    // Allows the next shot at once (while the gunman is shooting).
    void StartShooting();

private:
    void StartThings();
    void TrueShoot();
    void FalseShoot();
    void FalseShooter();
    void OnPoliceCar();
    void PoliceSound();
    void OnPoliceMan();
    void OnDoctorMan();
    void OnCallBt();
    void StopIt();
    friend struct ShootingSteps;
};

}  // namespace game
