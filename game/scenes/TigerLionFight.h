#pragma once
// Jungle opening scene: a tiger and a lion fight (at time scale 1, the
// music at 0.1). Their growls stop at 10 s, the last camera comes at 13 s,
// the instruction panel opens at 15.5 s and the lion's death cry sounds at
// 16 s. `secondTurn` is the fight's shared turn: clear from the fight's
// first frame until the tiger's TrueDont.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine
#include "game/Layer.h"

namespace game {

class TigerLionFight : public Behaviour {
public:
    Handle<GameObject> cam1;
    Handle<GameObject> cam2;
    Handle<GameObject> cam3;
    Handle<AudioSource> tigerSound;
    Handle<AudioSource> lionSound;
    Handle<AudioSource> audioSource;
    Handle<AudioSource> gamePlayMusic;
    AudioClipRef lionDeathSound;

    static bool secondTurn;

    void Start() override;
    void OnDisable() override;
    void OnPanel();
    void wait();

private:
    void SoundEffectsDelay();
    void DeathSoundDelay();
    void OnCamera();
    friend struct TigerLionFightSteps;
};

}  // namespace game
