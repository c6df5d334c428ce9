#pragma once
// Jungle opening scene: a car runs into a bear on the jungle road. The car
// drives past the first camera, the second shows the bear; the bear's cry
// comes 11 s in, and the bear's authored Complete event hands the level to
// its instruction panel 2 s later.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine
#include "game/Layer.h"

namespace game {

class BearAccidentScene : public Behaviour {
public:
    Handle<GameObject> cam1;
    Handle<GameObject> cam2;
    Handle<AudioSource> carSource;
    Handle<AudioSource> audioSource;
    AudioClipRef bearDeath;

    void Start() override;
    void OnDisable() override;
    void Complete();
    void OnPanel();
    void wait();

private:
    void OnCamera();
    void BearDeathSound();
    friend struct BearAccidentSceneSteps;
};

}  // namespace game
