#pragma once
// City opening disaster: a worker on a power tower gets a shock among
// sparks and falls (at time scale 1). The shock sounds at 8 s, the sparks
// fly at 9 s, the worker falls at 9.175 s, lands as the lying figure 2.06 s
// later, and the instruction panel opens 3.56 s after the fall.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Animator;
class AudioSource;
class GameObject;
}  // namespace engine
#include "game/Layer.h"

namespace game {

class TowerShockScene : public Behaviour {
public:
    Handle<Animator> workerAnim;
    std::vector<Handle<GameObject>> sparkParticles;  // two used
    Handle<GameObject> worker1;
    Handle<GameObject> worker2;
    Handle<AudioSource> audioSource;
    AudioClipRef manFallingClip;
    AudioClipRef shockClip;

    void Start() override;
    void OnDisable() override;
    void OnPanel();
    void wait();

private:
    void ShockSounds();
    void OnParticles();
    void ManFallingSounds();
    void WorkerAnim();
    void Worker2();
    void Worker3();
    friend struct TowerShockSceneSteps;
};

}  // namespace game
