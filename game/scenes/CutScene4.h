#pragma once
// City cut scene 4: two cars crash (the crash trigger Hitcar plays the
// sound, the explosion and the broken body through this script's fields),
// smoke rises, a police car comes along its path; the policeman, the doctor,
// the ringing phone and the call button. The car's authored event
// PlayCrashSound plays the crash 6.2 s later; "OnCar" hides an explosion
// shown before it.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine
#include "game/Layer.h"

namespace game {

class CutScene4 : public Behaviour {
public:
    // The script that ran last; set on its first frame and never cleared.
    static Handle<CutScene4> instance;

    std::vector<Handle<GameObject>> Drivers;  // 0-1
    std::vector<Handle<GameObject>> cars;     // element 2 used
    std::vector<Handle<GameObject>> Cameras;  // 0-4
    Handle<GameObject> DoctorMan;
    Handle<GameObject> PoliceMan;
    Handle<GameObject> CallButton;
    Handle<GameObject> policeManCamera;
    Handle<GameObject> explosionObject;
    Handle<GameObject> smokeObject;
    Handle<AudioSource> crashSound;
    Handle<AudioSource> car1AudioSource;
    Handle<AudioSource> car2AudioSource;
    Handle<AudioSource> policeCarSirenAudioSource;
    Handle<AudioSource> soundsEffectsSource;
    Handle<AudioSource> gameplayMusic;
    AudioClipRef otherCrashSound;
    MaterialPtr carMat;
    TexturePtr normalTexture;
    TexturePtr breakTexture;

    void Start() override;
    void OnDisable() override;
    void StartGame();
    void PlayCrashSound();

private:
    void NextCamera();
    void NextToNextCam();
    void OnDrivers();
    void OnCar();
    void OnPolice();
    void OnDoctor();
    void OnCallBt();
    void PlayCrash();
    friend struct CutScene4Steps;
};

}  // namespace game
