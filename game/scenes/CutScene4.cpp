/*
 * Plays a timed crash scene as a chain of delayed calls: each step changes the picture or sound,
 * then schedules the next step by name. The delays add up to 5, 8, 13, 18, 28, 35 and 38 s after
 * Start, the last one bringing the call button. Each step switches off the camera its predecessor
 * switched on, so steps can't be reordered or dropped alone. The crash is a side branch begun by
 * PlayCrashSound; it meets the chain only at explosionObject, which OnCar hides.
 */
#include "game/scenes/CutScene4.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/reflect/Reflect.h"
#include "game/scenes/SceneSteps.h"

#include "game/Layer.h"

namespace game {

using namespace scenestep;

// A friend of the class because describe takes the addresses of its private steps. The op names
// are the same strings the steps pass to Invoke, so renaming a step means changing both.
struct CutScene4Steps {
    static void describe(TypeBuilder<CutScene4>& t) {
        t.field("Drivers", &CutScene4::Drivers);
        t.field("cars", &CutScene4::cars);
        t.field("Cameras", &CutScene4::Cameras);
        t.field("DoctorMan", &CutScene4::DoctorMan);
        t.field("PoliceMan", &CutScene4::PoliceMan);
        t.field("CallButton", &CutScene4::CallButton);
        t.field("policeManCamera", &CutScene4::policeManCamera);
        t.field("explosionObject", &CutScene4::explosionObject);
        t.field("smokeObject", &CutScene4::smokeObject);
        t.field("crashSound", &CutScene4::crashSound);
        t.field("car1AudioSource", &CutScene4::car1AudioSource);
        t.field("car2AudioSource", &CutScene4::car2AudioSource);
        t.field("policeCarSirenAudioSource", &CutScene4::policeCarSirenAudioSource);
        t.field("soundsEffectsSource", &CutScene4::soundsEffectsSource);
        t.field("gameplayMusic", &CutScene4::gameplayMusic);
        t.field("otherCrashSound", &CutScene4::otherCrashSound);
        t.field("carMat", &CutScene4::carMat);
        t.field("normalTexture", &CutScene4::normalTexture);
        t.field("breakTexture", &CutScene4::breakTexture);
        t.op("StartGame", &CutScene4::StartGame);
        t.op("PlayCrashSound", &CutScene4::PlayCrashSound);
        t.op("NextCamera", &CutScene4::NextCamera);
        t.op("NextToNextCam", &CutScene4::NextToNextCam);
        t.op("OnDrivers", &CutScene4::OnDrivers);
        t.op("OnCar", &CutScene4::OnCar);
        t.op("OnPolice", &CutScene4::OnPolice);
        t.op("OnDoctor", &CutScene4::OnDoctor);
        t.op("OnCallBt", &CutScene4::OnCallBt);
        t.op("PlayCrash", &CutScene4::PlayCrash);
    }
};

HR_REGISTER_TYPE(CutScene4, [](auto& t) { CutScene4Steps::describe(t); });

Handle<CutScene4> CutScene4::instance;

void CutScene4::Start() {
    Time::setTimeScale(2.0f);
    instance = this;
    // Comes before the first camera goes on, so the car starts whole even if carMat still holds
    // breakTexture.
    if (carMat) carMat->setMainTexture(normalTexture);
    StartGame();
}

void CutScene4::OnDisable() { endScene(*this, CallButton); }

void CutScene4::StartGame() {
    camera(*this, Cameras, 0, true);
    play(car1AudioSource);
    Invoke("NextCamera", 5.0f);
}
void CutScene4::NextCamera() {
    camera(*this, Cameras, 0, false);
    stop(car1AudioSource);
    play(car2AudioSource);
    camera(*this, Cameras, 1, true);
    Invoke("NextToNextCam", 3.0f);
}
void CutScene4::NextToNextCam() {
    camera(*this, Cameras, 1, false);
    camera(*this, Cameras, 2, true);
    Invoke("OnDrivers", 5.0f);
}
void CutScene4::OnDrivers() {
    if (!Drivers.empty()) off(Drivers[0]);  // the one step that tolerates a missing driver
    camera(*this, Cameras, 2, false);
    camera(*this, Cameras, 3, true);
    Invoke("OnCar", 5.0f);
}
// Runs 18 s in (5 + 3 + 5 + 5). A PlayCrashSound at 10 s shows the explosion at 16.2 s, and it is
// gone again at 18 s; one at 12 s shows it at 18.2 s, after this step, and it stays.
void CutScene4::OnCar() {
    camera(*this, Cameras, 3, false);
    stop(car2AudioSource);
    play(policeCarSirenAudioSource);
    on(smokeObject);
    off(explosionObject);
    // Without element 2 only the police car is left out: the camera change and the call to
    // OnPolice stand outside this block, so the chain goes on.
    if (GameObject* policeCar = element(*this, cars, 2, "cars")) {
        policeCar->SetActive(true);
        startMover(policeCar);
    }
    camera(*this, Cameras, 4, true);
    Invoke("OnPolice", 10.0f);
}
void CutScene4::OnPolice() {
    camera(*this, Cameras, 4, false);
    stop(policeCarSirenAudioSource);
    on(PoliceMan);
    on(policeManCamera);
    Invoke("OnDoctor", 7.0f);
}
void CutScene4::OnDoctor() {
    on(DoctorMan);
    ringCallSound(*this);
    Invoke("OnCallBt", 3.0f);
}
void CutScene4::OnCallBt() { on(CallButton); }

void CutScene4::PlayCrashSound() { Invoke("PlayCrash", 6.2f); }
void CutScene4::PlayCrash() {
    play(crashSound);
    on(explosionObject);
}

}  // namespace game
