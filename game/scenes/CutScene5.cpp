/*
 * Runs a street scene in two chains of delayed calls. The first starts in Start and moves through
 * cameras 0, 1 and 2 at 0, 13 and 26 s, then waits there. The second starts when HeartAttack is
 * called from outside, and brings camera 3 after 3 s, the second check after 6 s, the doctor after
 * 13 s and the call button after 16 s.
 */
#include "game/scenes/CutScene5.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/reflect/Reflect.h"
#include "game/scenes/SceneSteps.h"

#include "game/Layer.h"

namespace game {

using namespace scenestep;

// Gives the private steps names that Invoke can use; each string passed to Invoke below has its op
// here.
struct CutScene5Steps {
    static void describe(TypeBuilder<CutScene5>& t) {
        t.field("Characters", &CutScene5::Characters);
        t.field("Cameras", &CutScene5::Cameras);
        t.field("DoctorMan", &CutScene5::DoctorMan);
        t.field("PoliceMan", &CutScene5::PoliceMan);
        t.field("CallButton", &CutScene5::CallButton);
        t.field("gameplayMusic", &CutScene5::gameplayMusic);
        t.op("Working", &CutScene5::Working);
        t.op("HeartAttack", &CutScene5::HeartAttack);
        t.op("OnCamera", &CutScene5::OnCamera);
        t.op("NextCamera", &CutScene5::NextCamera);
        t.op("OnHeartCamera", &CutScene5::OnHeartCamera);
        t.op("SetCharacterAnim", &CutScene5::SetCharacterAnim);
        t.op("OnDoctor", &CutScene5::OnDoctor);
        t.op("OnCallBt", &CutScene5::OnCallBt);
    }
};

HR_REGISTER_TYPE(CutScene5, [](auto& t) { CutScene5Steps::describe(t); });

Handle<CutScene5> CutScene5::instance;

void CutScene5::Start() {
    Time::setTimeScale(2.0f);
    instance = this;
    Working();
}

void CutScene5::OnDisable() { endScene(*this, CallButton); }

void CutScene5::Working() {
    camera(*this, Cameras, 0, true);
    Invoke("OnCamera", 13.0f);
}
void CutScene5::OnCamera() {
    camera(*this, Cameras, 0, false);
    camera(*this, Cameras, 1, true);
    Invoke("NextCamera", 13.0f);
}
void CutScene5::NextCamera() {
    camera(*this, Cameras, 1, false);
    camera(*this, Cameras, 2, true);
}
// Must come at least 23 s after Start: OnHeartCamera follows 3 s later and switches camera 2 off,
// while NextCamera switches it on at 26 s. Character 0 falls ill; characters 1 and 2 begin to
// check on him.
void CutScene5::HeartAttack() {
    setBool(element(*this, Characters, 0, "Characters"), "HeartAttack", true);
    setInteger(element(*this, Characters, 1, "Characters"), "Checking", 1);
    setInteger(element(*this, Characters, 2, "Characters"), "Checking", 1);
    Invoke("OnHeartCamera", 3.0f);
}
void CutScene5::OnHeartCamera() {
    camera(*this, Cameras, 2, false);
    camera(*this, Cameras, 3, true);
    Invoke("SetCharacterAnim", 3.0f);
}
// Moves only character 1 on to the second stage of "Checking"; character 2 keeps the value 1 from
// HeartAttack.
void CutScene5::SetCharacterAnim() {
    setInteger(element(*this, Characters, 1, "Characters"), "Checking", 2);
    Invoke("OnDoctor", 7.0f);
}
void CutScene5::OnDoctor() {
    on(DoctorMan);
    ringCallSound(*this);
    Invoke("OnCallBt", 3.0f);
}
void CutScene5::OnCallBt() { on(CallButton); }

}  // namespace game
