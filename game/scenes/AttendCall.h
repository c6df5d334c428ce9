#pragma once
// The emergency calls that the City cut scenes (and the shooting scene) end
// with. The scene's call button is bound to AttendCall: the doctor and the
// policeman take the call ("Call" = 2), the gameplay music ducks, the two
// call messages show in turn with their voices, then the music comes back,
// both end the call ("Call" = 3), the doctor leaves and the level's
// instruction panel opens with its ads (both halves of the hand-over at once).
//
// The six members share the one timed sequence (AttendCallBase::Call) and
// differ only in the scene script they read and in a few steps (Steps).
// A second tap starts a second sequence beside the first.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Handle.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine
#include "game/Layer.h"

namespace game {

class AttendCallBase : public Behaviour {
public:
    Handle<GameObject> First;
    Handle<GameObject> Second;
    Handle<AudioSource> conversationAudioSource;  // not in AttendCall2
    AudioClipRef dialogue1;
    AudioClipRef dialogue2;

    void AttendCall();

    // How a member differs from AttendCall1.
    struct Steps {
        bool voices = true;             // dialogue1 and dialogue2 on conversationAudioSource
        bool music = true;              // the music is turned down and back up
        bool musicDownWithFirst = false;  // down in step 1 with First, not in step 0
        float firstWait = 10.0f;        // after step 1
        float policeWait = 2.0f;        // after step 4
    };
    // The people of the call and the music, read from the scene script each
    // time they are needed.
    struct Cast {
        GameObject* doctor = nullptr;
        GameObject* police = nullptr;
        AudioSource* music = nullptr;
    };

protected:
    virtual Steps steps() const = 0;
    virtual Cast cast() const = 0;

private:
    Coroutine Call();
    void setCall(GameObject* person, int value) const;
};

class AttendCall1 : public AttendCallBase {
protected:
    Steps steps() const override;
    Cast cast() const override;
};
class AttendCall2 : public AttendCallBase {
protected:
    Steps steps() const override;
    Cast cast() const override;
};
class AttendCall3 : public AttendCallBase {
public:
    Handle<AudioSource> gamePlayMusic;

protected:
    Steps steps() const override;
    Cast cast() const override;
};
class AttendCall4 : public AttendCallBase {
protected:
    Steps steps() const override;
    Cast cast() const override;
};
class AttendCall5 : public AttendCallBase {
protected:
    Steps steps() const override;
    Cast cast() const override;
};
// The shooting scene's call: it looks up the first Shooting of the scene and
// also ends its sequence when it is disabled.
class AttendCall6 : public AttendCallBase {
public:
    Handle<AudioSource> gamePlayMusic;
    void OnDisable() override;

protected:
    Steps steps() const override;
    Cast cast() const override;
};

}  // namespace game
