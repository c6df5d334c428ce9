#pragma once
// Jungle opening scene: a hunter shoots a trotting animal. The shot comes
// 8.5 s in, the animal falls 4.8 s later with blood, and the instruction
// panel opens 14.3 s after the start.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Animation;
class AudioSource;
class GameObject;
}  // namespace engine
#include "game/Layer.h"

namespace game {

class AnimalShootScene : public Behaviour {
public:
    Handle<GameObject> muzzleFlashParticles;
    Handle<GameObject> bloodParticles;
    Handle<GameObject> blood;
    Handle<Animation> animalAnim;
    Handle<AudioSource> audioSource;
    AudioClipRef bulletClip;

    void Start() override;
    void OnDisable() override;
    void OnPanel();
    void wait();

private:
    void PlayMuzzle();
    void PlayDeath();
    friend struct AnimalShootSceneSteps;
};

}  // namespace game
