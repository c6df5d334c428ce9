/*
 * Plays a cut scene in two halves, each a chain of delayed calls. Working starts the first half,
 * which swaps cameras, sparks, blast and fire and ends in OnPoliceCars, 40 s of Invoke delays
 * later. Nothing in that chain schedules PlayerOn; the second half waits until it is called, then
 * brings the doctor after 5 s and the call button after 10 s.
 */
#include "game/scenes/CutScene1.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/reflect/Reflect.h"
#include "game/scenes/SceneSteps.h"

#include "game/Layer.h"

namespace game {

using namespace scenestep;

// A friend of CutScene1, so that the private steps can be registered. Invoke finds its step by the
// same string, so the names must agree.
struct CutScene1Steps {
    static void describe(TypeBuilder<CutScene1>& t) {
        t.field("CutSceneCameras", &CutScene1::CutSceneCameras);
        t.field("SparkParticle", &CutScene1::SparkParticle);
        t.field("BlastParticle", &CutScene1::BlastParticle);
        t.field("fireparticle", &CutScene1::fireparticle);
        t.field("PoliceCars", &CutScene1::PoliceCars);
        t.field("FadeInPannel", &CutScene1::FadeInPannel);
        t.field("Police", &CutScene1::Police);
        t.field("PoliceMan", &CutScene1::PoliceMan);
        t.field("DoctorMan", &CutScene1::DoctorMan);
        t.field("CallButton", &CutScene1::CallButton);
        t.field("helicopterSource", &CutScene1::helicopterSource);
        t.field("policeSirenSource", &CutScene1::policeSirenSource);
        t.field("blastSource", &CutScene1::blastSource);
        t.field("blastClip", &CutScene1::blastClip);
        t.field("gameplayMusic", &CutScene1::gameplayMusic);
        t.op("Working", &CutScene1::Working);
        t.op("PlayerOn", &CutScene1::PlayerOn);
        t.op("OnCamera", &CutScene1::OnCamera);
        t.op("OnParticles", &CutScene1::OnParticles);
        t.op("OffParticles", &CutScene1::OffParticles);
        t.op("OnParticlesAgain", &CutScene1::OnParticlesAgain);
        t.op("CutSceneCam", &CutScene1::CutSceneCam);
        t.op("CutSceneCam2", &CutScene1::CutSceneCam2);
        t.op("OnBlastParticles", &CutScene1::OnBlastParticles);
        t.op("OnFireParticles", &CutScene1::OnFireParticles);
        t.op("OnPoliceCars", &CutScene1::OnPoliceCars);
        t.op("OnDoctor", &CutScene1::OnDoctor);
        t.op("OnCallBt", &CutScene1::OnCallBt);
    }
};

HR_REGISTER_TYPE(CutScene1, [](auto& t) { CutScene1Steps::describe(t); });

Handle<CutScene1> CutScene1::instance;

void CutScene1::Start() {
    Time::setTimeScale(2.0f);
    // A later scene of this type takes over the handle when it starts.
    instance = this;
    Working();
}

void CutScene1::OnDisable() { endScene(*this, CallButton); }

void CutScene1::Working() {
    play(helicopterSource);
    camera(*this, CutSceneCameras, 0, true, "CutSceneCameras");
    Invoke("OnCamera", 10.0f);
}
// Cameras are handed over in pairs, the old index off and the next one on. Indices 0 to 3 follow
// each other this way at 10, 23 and 28 s.
void CutScene1::OnCamera() {
    camera(*this, CutSceneCameras, 0, false, "CutSceneCameras");
    camera(*this, CutSceneCameras, 1, true, "CutSceneCameras");
    Invoke("OnParticles", 2.0f);
}
void CutScene1::OnParticles() {
    on(SparkParticle);
    Invoke("OffParticles", 7.0f);
}
void CutScene1::OffParticles() {
    off(SparkParticle);
    Invoke("OnParticlesAgain", 1.0f);
}
// The sparks run from 12 to 19 s, pause for 1 s and come back here. The later steps leave them on,
// so they go on through the blast and the fire.
void CutScene1::OnParticlesAgain() {
    on(SparkParticle);
    Invoke("CutSceneCam", 3.0f);
}
void CutScene1::CutSceneCam() {
    camera(*this, CutSceneCameras, 1, false, "CutSceneCameras");
    camera(*this, CutSceneCameras, 2, true, "CutSceneCameras");
    Invoke("CutSceneCam2", 5.0f);
}
void CutScene1::CutSceneCam2() {
    camera(*this, CutSceneCameras, 2, false, "CutSceneCameras");
    camera(*this, CutSceneCameras, 3, true, "CutSceneCameras");
    Invoke("OnBlastParticles", 8.0f);
}
// Falls at 36 s: 28 s for the last camera swap plus 8 s. The helicopter sound that Working started
// ends with the blast.
void CutScene1::OnBlastParticles() {
    on(BlastParticle);
    stop(helicopterSource);
    playOnce(blastSource, blastClip);
    Invoke("OnFireParticles", 2.0f);
}
void CutScene1::OnFireParticles() {
    on(fireparticle);
    // The blast effect has been on for 2 s; the fire is switched on first, so there is no gap
    // between them.
    off(BlastParticle);
    Invoke("OnPoliceCars", 2.0f);
}
// The first half ends here, with no further Invoke. Camera 3 goes off and no other entry of
// CutSceneCameras is switched on in its place.
void CutScene1::OnPoliceCars() {
    camera(*this, CutSceneCameras, 3, false, "CutSceneCameras");
    play(policeSirenSource);
    on(PoliceCars);
}
// Ends the car chase: camera 4 and the siren started in OnPoliceCars go off, and the policeman
// appears at once.
void CutScene1::PlayerOn() {
    on(FadeInPannel);
    camera(*this, CutSceneCameras, 4, false, "CutSceneCameras");
    stop(policeSirenSource);
    on(Police);
    Invoke("OnDoctor", 5.0f);
}
void CutScene1::OnDoctor() {
    on(DoctorMan);
    // The ring starts 5 s before the call button appears.
    ringCallSound(*this);
    Invoke("OnCallBt", 5.0f);
}
void CutScene1::OnCallBt() { on(CallButton); }

}  // namespace game
