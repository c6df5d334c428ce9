/*
 * Plays interface sounds by sending each operation through play with its clip and the name of the
 * clip's field. The field name serves only the log: a missing source or clip is reported and the
 * call returns without a sound. Awake publishes the instance in a static handle, so users of
 * Instance depend on it having run.
 */
#include "game/util/SoundManager.h"

#include "engine/anim/OnceLog.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Reflect.h"

#include "game/Layer.h"

namespace game {

Handle<SoundManager> SoundManager::Instance;

HR_REGISTER_TYPE(SoundManager, [](auto& t) {
    t.field("mainAudioSource", &SoundManager::mainAudioSource);
    t.field("sfxAudioSource", &SoundManager::sfxAudioSource);
    t.field("uiButtonClick", &SoundManager::uiButtonClick);
    t.field("positive", &SoundManager::positive);
    t.field("negative", &SoundManager::negative);
    t.field("negative2", &SoundManager::negative2);
    t.field("achievements", &SoundManager::achievements);
    t.op("ButtonClickSound", &SoundManager::ButtonClickSound);
    t.op("PositiveButtonClickSound", &SoundManager::PositiveButtonClickSound);
    t.op("NegativeButtonClickSound", &SoundManager::NegativeButtonClickSound);
    t.op("CompleteSound", &SoundManager::CompleteSound);
    t.op("FailSound", &SoundManager::FailSound);
});

// A later instance's Awake replaces the handle; the earlier instance is left in place.
void SoundManager::Awake() { Instance = this; }

void SoundManager::ButtonClickSound() { play(uiButtonClick, "uiButtonClick"); }
void SoundManager::PositiveButtonClickSound() { play(positive, "positive"); }
void SoundManager::NegativeButtonClickSound() { play(negative, "negative"); }
void SoundManager::CompleteSound() { play(achievements, "achievements"); }
void SoundManager::FailSound() { play(negative2, "negative2"); }

void SoundManager::play(const AudioClipRef& clip, const char* field) {
    AudioSource* source = sfxAudioSource.get();
    if (!source) {
        // The key is the same for every sound, so a missing source is one message per object. The
        // missing-clip key below ends in the field name, which gives each empty field its own
        // message.
        logOnce("SoundManager:" + gameObject().path() + ":sfx",
                "SoundManager '" + gameObject().path() + "': no sfxAudioSource; sound effects are silent");
        return;
    }
    if (!clip) {
        logOnce("SoundManager:" + gameObject().path() + ":" + field,
                "SoundManager '" + gameObject().path() + "': no clip in " + field + "; that sound is skipped");
        return;
    }
    source->PlayOneShot(clip);
}

}  // namespace game
