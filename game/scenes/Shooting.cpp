#include "game/scenes/Shooting.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Reflect.h"

#include "game/Layer.h"

namespace game {

HR_REGISTER_TYPE(Shooting, [](auto& t) {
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
});

}  // namespace game
