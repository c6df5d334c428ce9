/*
 * Plays a cut scene as a single chain of delayed calls, from StartGame to OnDoctor, 46 s of Invoke
 * delays in all. Each step does its work and then schedules the next, so a step that loses its
 * Invoke would cut off everything after it. Missing tyres, passengers or objects are skipped
 * without breaking the chain. Two objects leave the scene's hierarchy on the way, which is why
 * OnDisable has to deal with them by hand.
 */
#include "game/scenes/CutScene3.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/reflect/Reflect.h"
#include "game/scenes/SceneSteps.h"

#include "game/Layer.h"

namespace game {

using namespace scenestep;

// Lists the private steps as a friend of the scene; the op names are the strings passed to Invoke.
struct CutScene3Steps {
    static void describe(TypeBuilder<CutScene3>& t) {
        t.field("Cameras", &CutScene3::Cameras);
        t.field("Passangers", &CutScene3::Passangers);
        t.field("Tyres", &CutScene3::Tyres);
        t.field("Objects", &CutScene3::Objects);
        t.field("PoliceMan", &CutScene3::PoliceMan);
        t.field("DoctorMan", &CutScene3::DoctorMan);
        t.field("CallButton", &CutScene3::CallButton);
        t.field("carSoundSource", &CutScene3::carSoundSource);
        t.field("truckSoundSource", &CutScene3::truckSoundSource);
        t.field("soundEffectsSource", &CutScene3::soundEffectsSource);
        t.field("blastSound", &CutScene3::blastSound);
        t.op("StartGame", &CutScene3::StartGame);
        t.op("OnCamera", &CutScene3::OnCamera);
        t.op("OnNextCamera", &CutScene3::OnNextCamera);
        t.op("NextToNextCam", &CutScene3::NextToNextCam);
        t.op("OnTyre", &CutScene3::OnTyre);
        t.op("OnPassengers", &CutScene3::OnPassengers);
        t.op("OnCutSceneCam", &CutScene3::OnCutSceneCam);
        t.op("OnObj", &CutScene3::OnObj);
        t.op("OnObj2", &CutScene3::OnObj2);
        t.op("OnPolice", &CutScene3::OnPolice);
        t.op("OnDoctor", &CutScene3::OnDoctor);
    }
};

HR_REGISTER_TYPE(CutScene3, [](auto& t) { CutScene3Steps::describe(t); });

Handle<CutScene3> CutScene3::instance;

namespace {
// Out of the scene's hierarchy into the world, where it stands.
void detach(GameObject* object) {
    // A null parent makes the object a root, and passing true keeps its world pose.
    if (object) object->transform().SetParent(nullptr, true);
}
}  // namespace

void CutScene3::Start() {
    Time::setTimeScale(2.0f);
    instance = this;
    StartGame();
}

void CutScene3::OnDisable() {
    // The tyre and the passenger were taken out of the scene's hierarchy, so
    // switching the scene off does not hide them.
    if (!Passangers.empty()) off(Passangers[0]);
    // The lists are tested for emptiness before indexing, because entry 0 of an empty vector must
    // not be read.
    if (!Tyres.empty()) off(Tyres[0]);
    endScene(*this, CallButton);
}

void CutScene3::StartGame() {
    play(truckSoundSource);
    camera(*this, Cameras, 0, true);
    Invoke("OnCamera", 5.0f);
}
// The two engine sounds take turns: truck until 5 s, car until 15 s, then truck again until
// OnCutSceneCam at 32 s.
void CutScene3::OnCamera() {
    stop(truckSoundSource);
    play(carSoundSource);
    camera(*this, Cameras, 0, false);
    camera(*this, Cameras, 1, true);
    Invoke("OnNextCamera", 10.0f);
}
void CutScene3::OnNextCamera() {
    stop(carSoundSource);
    play(truckSoundSource);
    camera(*this, Cameras, 1, false);
    // The cameras do not follow index order: they run 0, 1, 3, 2, 4. Each step must switch off the
    // one that the step before it switched on.
    camera(*this, Cameras, 3, true);
    Invoke("NextToNextCam", 8.0f);
}
void CutScene3::NextToNextCam() {
    camera(*this, Cameras, 3, false);
    camera(*this, Cameras, 2, true);
    Invoke("OnTyre", 2.0f);
}
void CutScene3::OnTyre() {
    if (GameObject* tyre = element(*this, Tyres, 0, "Tyres")) {
        // Once detached, the tyre no longer follows the movement of its old parent, and "TyreOut"
        // is set on it in the world.
        detach(tyre);
        setBool(tyre, "TyreOut", true);
    }
    // Stays outside the check, so the scene goes on even without a tyre.
    Invoke("OnPassengers", 4.0f);
}
void CutScene3::OnPassengers() {
    if (GameObject* passenger = element(*this, Passangers, 0, "Passangers")) {
        // Sets the passenger's own active flag; after the detach its visibility no longer depends
        // on the scene's parents.
        passenger->SetActive(true);
        detach(passenger);
    }
    Invoke("OnCutSceneCam", 3.0f);
}
void CutScene3::OnCutSceneCam() {
    camera(*this, Cameras, 2, false);
    camera(*this, Cameras, 4, true);
    stop(truckSoundSource);
    Invoke("OnObj", 3.0f);
}
// Comes at 35 s. Object 0 stays on for 2 s, until OnObj2 replaces it with object 1, which later
// steps leave on.
void CutScene3::OnObj() {
    playOnce(soundEffectsSource, blastSound);
    if (GameObject* blast = element(*this, Objects, 0, "Objects")) blast->SetActive(true);
    Invoke("OnObj2", 2.0f);
}
void CutScene3::OnObj2() {
    if (GameObject* blast = element(*this, Objects, 0, "Objects")) blast->SetActive(false);
    if (GameObject* fire = element(*this, Objects, 1, "Objects")) fire->SetActive(true);
    Invoke("OnPolice", 5.0f);
}
void CutScene3::OnPolice() {
    // Camera 4 is the last of the list to be used, and no other is switched on after it.
    camera(*this, Cameras, 4, false);
    on(PoliceMan);
    Invoke("OnDoctor", 4.0f);
}
void CutScene3::OnDoctor() {
    on(DoctorMan);
    ringCallSound(*this);
    // The button appears in the same step as the ring, with no delay between them.
    on(CallButton);
    // The passenger is hidden here in the normal run; OnDisable covers a scene that is switched
    // off earlier.
    if (!Passangers.empty()) off(Passangers[0]);
}

}  // namespace game
