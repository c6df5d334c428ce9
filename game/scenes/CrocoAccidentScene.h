#pragma once
// Jungle opening scene: an elephant trumpets while a crocodile is hit at
// the river. It runs at time scale 1, turns the music down to 0.2 for its
// first 12 s, and the crocodile's Complete event opens the instruction
// panel 2 s later.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine
#include "game/Layer.h"

namespace game {

class CrocoAccidentScene : public Behaviour {
public:
    Handle<GameObject> cam1;
    Handle<GameObject> cam2;
    Handle<AudioSource> elephantSound;
    Handle<AudioSource> gamePlayMusic;

    void Start() override;
    void OnDisable() override;
    void Complete();
    void OnPanel();
    void wait();

private:
    void OnCamera();
    void ElephantSoundDelay();
    friend struct CrocoAccidentSceneSteps;
};

}  // namespace game
