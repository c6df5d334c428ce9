#pragma once
// The shooting scene (a gunman opens fire on a car; police and a doctor
// come; the phone rings and the call button shows): its wired fields, which
// the call sequence AttendCall6 reads (doctorMan, policeMan). The scene's
// timed script and firing come with the disaster scenes.
#include <vector>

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
};

}  // namespace game
