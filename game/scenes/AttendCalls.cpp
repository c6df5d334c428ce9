// The six call sequences: their fields and how each differs from AttendCall1.
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Reflect.h"
#include "game/scenes/AttendCall.h"
#include "game/scenes/CutScene1.h"
#include "game/scenes/CutScene2.h"
#include "game/scenes/CutScene3.h"
#include "game/scenes/CutScene4.h"
#include "game/scenes/CutScene5.h"
#include "game/scenes/Shooting.h"

#include "game/Layer.h"

namespace game {

namespace {

// Registers what all six calls share. T is a different builder type for each class, and because it
// is a dependent type, the base call needs the word "template".
template <typename T>
void messages(T& t) {
    t.template base<AttendCallBase>();
    t.field("First", &AttendCallBase::First);
    t.field("Second", &AttendCallBase::Second);
    t.op("AttendCall", &AttendCallBase::AttendCall);
}
// Kept apart from messages() so that AttendCall2, which plays no voices, can leave these three
// fields out.
template <typename T>
void voices(T& t) {
    t.field("conversationAudioSource", &AttendCallBase::conversationAudioSource);
    t.field("dialogue1", &AttendCallBase::dialogue1);
    t.field("dialogue2", &AttendCallBase::dialogue2);
}

// The doctor, the policeman and the music of a cut scene's live script.
template <typename Scene>
AttendCallBase::Cast castOf(const Handle<Scene>& scene, AudioSource* music) {
    // Works for any scene script with DoctorMan and PoliceMan handles. The values follow the order
    // of Cast: doctor, police, music. Without a live script the people are null but the music is
    // still passed on.
    if (Scene* s = scene.get()) return {s->DoctorMan.get(), s->PoliceMan.get(), music};
    return {nullptr, nullptr, music};
}

}  // namespace

// Registers no fields itself; messages() lists the shared ones on each derived type.
HR_REGISTER_TYPE(AttendCallBase, [](auto& t) {});
HR_REGISTER_TYPE(AttendCall1, [](auto& t) { messages(t); voices(t); });
HR_REGISTER_TYPE(AttendCall2, [](auto& t) { messages(t); });
HR_REGISTER_TYPE(AttendCall3, [](auto& t) {
    messages(t); voices(t);
    t.field("gamePlayMusic", &AttendCall3::gamePlayMusic);
});
HR_REGISTER_TYPE(AttendCall4, [](auto& t) { messages(t); voices(t); });
HR_REGISTER_TYPE(AttendCall5, [](auto& t) { messages(t); voices(t); });
HR_REGISTER_TYPE(AttendCall6, [](auto& t) {
    messages(t); voices(t);
    t.field("gamePlayMusic", &AttendCall6::gamePlayMusic);
});

AttendCallBase::Steps AttendCall1::steps() const { return {}; }
AttendCallBase::Cast AttendCall1::cast() const {
    // The music belongs to the scene script here, so it is null when the script is gone.
    CutScene1* s = CutScene1::instance.get();
    return castOf(CutScene1::instance, s ? s->gameplayMusic.get() : nullptr);
}

// With both flags off, Call never touches the null music that cast() returns; the waits keep their
// defaults.
AttendCallBase::Steps AttendCall2::steps() const { return {.voices = false, .music = false}; }
AttendCallBase::Cast AttendCall2::cast() const { return castOf(CutScene2::instance, nullptr); }

// Takes 30 s in all: 2 + 13 + 10 + 2 + 3.
AttendCallBase::Steps AttendCall3::steps() const { return {.firstWait = 13.0f, .policeWait = 3.0f}; }
AttendCallBase::Cast AttendCall3::cast() const { return castOf(CutScene3::instance, gamePlayMusic.get()); }

// The music goes down 2 s into the call, together with the first message, and the longer last wait
// makes 27 s in all.
AttendCallBase::Steps AttendCall4::steps() const { return {.musicDownWithFirst = true, .policeWait = 3.0f}; }
AttendCallBase::Cast AttendCall4::cast() const {
    CutScene4* s = CutScene4::instance.get();
    return castOf(CutScene4::instance, s ? s->gameplayMusic.get() : nullptr);
}

AttendCallBase::Steps AttendCall5::steps() const { return {.policeWait = 3.0f}; }
AttendCallBase::Cast AttendCall5::cast() const {
    CutScene5* s = CutScene5::instance.get();
    return castOf(CutScene5::instance, s ? s->gameplayMusic.get() : nullptr);
}

AttendCallBase::Steps AttendCall6::steps() const { return {.policeWait = 3.0f}; }
AttendCallBase::Cast AttendCall6::cast() const {
    // Searched again on every cast(), including those that need only the music, so a Shooting that
    // appears or goes during the call is noticed at the next step.
    Shooting* s = FindObjectOfType<Shooting>();
    // The music is this component's own field, so it can be turned down and up without a Shooting.
    if (!s) return {nullptr, nullptr, gamePlayMusic.get()};
    return {s->doctorMan.get(), s->policeMan.get(), gamePlayMusic.get()};
}
// Ends every Call still waiting on this component, including one started by a second tap.
void AttendCall6::OnDisable() { StopAllCoroutines(); }

}  // namespace game
