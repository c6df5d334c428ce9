/*
 * Runs the shared call as one coroutine, while derived classes supply its variations through
 * steps(), read once, and its people and music through cast(), asked again at each use. With the
 * default steps the waits add up to 26 s (2 + 10 + 10 + 2 + 2) before the hand-over.
 */
#include "game/scenes/AttendCall.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "game/scenes/InstructionHandOver.h"
#include "game/scenes/SceneSteps.h"

#include "game/Layer.h"

namespace game {

namespace {
constexpr int kCallTaken = 2;
constexpr int kCallEnded = 3;
// Step 3 sets 1.0 outright, whatever the level was before the call.
constexpr float kDuckedVolume = 0.1f;
}  // namespace

void AttendCallBase::setCall(GameObject* person, int value) const {
    if (person) scenestep::setInteger(person, "Call", value);
}

void AttendCallBase::AttendCall() {
    const Cast people = cast();
    // Warns only when both people are missing; the sequence starts in any case, and setCall skips
    // a missing person.
    if (!people.doctor && !people.police)
        Log::warningf("{} on \"{}\": the call's scene script (doctor and policeman) is not in the scene", typeName(),
                      gameObject().name());
    setCall(people.doctor, kCallTaken);
    setCall(people.police, kCallTaken);
    StartCoroutine(Call());
}

Coroutine AttendCallBase::Call() {
    const Steps how = steps();
    // 0
    if (how.music && !how.musicDownWithFirst) scenestep::volume(cast().music, kDuckedVolume);
    co_await Seconds(2.0f);
    // 1
    if (how.music && how.musicDownWithFirst) scenestep::volume(cast().music, kDuckedVolume);
    if (how.voices) scenestep::playOnce(conversationAudioSource, dialogue1);
    scenestep::on(First);
    co_await Seconds(how.firstWait);
    // 2
    scenestep::on(Second);
    if (how.voices) scenestep::playOnce(conversationAudioSource, dialogue2);
    co_await Seconds(10.0f);
    // 3
    if (how.music) scenestep::volume(cast().music, 1.0f);
    scenestep::off(First);
    scenestep::off(Second);
    // Cast holds raw pointers, so it is fetched anew after a wait and not kept across one, where
    // the objects could be destroyed.
    setCall(cast().doctor, kCallEnded);
    co_await Seconds(2.0f);
    // 4
    setCall(cast().police, kCallEnded);
    co_await Seconds(how.policeWait);
    // 5
    if (GameObject* doctor = cast().doctor) doctor->SetActive(false);
    handover::both();
}

}  // namespace game
