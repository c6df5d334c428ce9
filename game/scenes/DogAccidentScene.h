#pragma once
// Jungle opening scene: a car hits a dog on the road while a cat mews by
// the roadside. The dog's Complete event silences the cat and opens the
// instruction panel 2 s later.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine
#include "game/Layer.h"

namespace game {

class DogAccidentScene : public Behaviour {
public:
    Handle<GameObject> cam1;
    Handle<GameObject> cam2;
    Handle<AudioSource> carAudioSource;
    Handle<AudioSource> catAudioSource;

    void Start() override;
    void OnDisable() override;
    // Silences the cat in any case; starts the ending only while the scene is active.
    void Complete();
    void OnPanel();
    void wait();

private:
    void OnCamera();
    friend struct DogAccidentSceneSteps;
};

}  // namespace game
