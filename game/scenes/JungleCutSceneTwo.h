#pragma once
// A jungle cut scene's sound cue: the tiger roars over lowered music for
// 8 seconds, then the music comes back.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class AudioSource;
}  // namespace engine
#include "game/Layer.h"

namespace game {

class JungleCutSceneTwo : public Behaviour {
public:
    Handle<AudioSource> tigerAggressiveSound;
    Handle<AudioSource> gamePlayMusicOne;

    void Start() override;

private:
    void DisableSoundEffect();
    friend struct JungleCutSceneTwoOps;
};

}  // namespace game
