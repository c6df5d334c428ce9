#pragma once
// The user-interface sound effects of a scene: every scene has one, and the
// last one created is SoundManager::Instance. Each operation plays its clip
// once on the effects source, over whatever plays there.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class AudioSource;
}  // namespace engine
#include "game/Layer.h"

namespace game {

class SoundManager : public Behaviour {
public:
    static Handle<SoundManager> Instance;

    Handle<AudioSource> mainAudioSource;
    Handle<AudioSource> sfxAudioSource;
    AudioClipRef uiButtonClick;
    AudioClipRef positive;
    AudioClipRef negative;
    AudioClipRef negative2;
    AudioClipRef achievements;

    void Awake() override;

    void ButtonClickSound();
    void PositiveButtonClickSound();
    void NegativeButtonClickSound();
    void CompleteSound();
    void FailSound();

private:
    void play(const AudioClipRef& clip, const char* field);
};

}  // namespace game
