#pragma once
// Jungle opening scene: a sheep bleats by the water with the music low;
// when its path's StartDoing event comes it steps forward for half a second,
// slips and sinks into the mud, and the instruction panel opens 2 s later.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class AudioSource;
class Transform;
}  // namespace engine
#include "game/Layer.h"

namespace game {

class SheepStuck : public Behaviour {
public:
    Handle<Transform> sheep;
    bool forward = false;
    Handle<AudioSource> sheepSound;
    Handle<AudioSource> gamePlayMusic;

    void Start() override;
    void Update() override;
    void OnDisable() override;
    void StartDoing();
    void OnPanel();
    void wait();

private:
    void ForwardTrue();
    void ForwardFalse();
    friend struct SheepStuckSteps;
};

}  // namespace game
