#pragma once
// City cut scene 3: a truck and a car, a tyre comes off, passengers get out,
// a blast; the policeman, the doctor, the ringing phone and the call button.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine
#include "game/Layer.h"

namespace game {

class CutScene3 : public Behaviour {
public:
    static Handle<CutScene3> instance;

    std::vector<Handle<GameObject>> Cameras;     // 0-4
    std::vector<Handle<GameObject>> Passangers;  // 0
    std::vector<Handle<GameObject>> Tyres;       // 0
    std::vector<Handle<GameObject>> Objects;     // 0-1
    Handle<GameObject> PoliceMan;
    Handle<GameObject> DoctorMan;
    Handle<GameObject> CallButton;
    Handle<AudioSource> carSoundSource;
    Handle<AudioSource> truckSoundSource;
    Handle<AudioSource> soundEffectsSource;
    AudioClipRef blastSound;

    void Start() override;
    void OnDisable() override;
    void StartGame();

private:
    void OnCamera();
    void OnNextCamera();
    void NextToNextCam();
    void OnTyre();
    void OnPassengers();
    void OnCutSceneCam();
    void OnObj();
    void OnObj2();
    void OnPolice();
    void OnDoctor();
    friend struct CutScene3Steps;
};

}  // namespace game
