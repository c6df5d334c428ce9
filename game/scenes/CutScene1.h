#pragma once
// City cut scene 1: a helicopter over the street, sparks, an explosion and a
// fire, police cars racing in; the police car's path end (PlayerOn) brings
// the policeman, then the doctor, the ringing phone and the call button.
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

class CutScene1 : public Behaviour {
public:
    // The script that ran last; set on its first frame and never cleared.
    static Handle<CutScene1> instance;

    std::vector<Handle<GameObject>> CutSceneCameras;  // 0-4
    Handle<GameObject> SparkParticle;
    Handle<GameObject> BlastParticle;
    Handle<GameObject> fireparticle;
    Handle<GameObject> PoliceCars;
    Handle<GameObject> FadeInPannel;
    Handle<GameObject> Police;
    Handle<GameObject> PoliceMan;
    Handle<GameObject> DoctorMan;
    Handle<GameObject> CallButton;
    Handle<AudioSource> helicopterSource;
    Handle<AudioSource> policeSirenSource;
    Handle<AudioSource> blastSource;
    AudioClipRef blastClip;
    Handle<AudioSource> gameplayMusic;  // ducked by AttendCall1

    void Start() override;
    void OnDisable() override;
    void Working();
    void PlayerOn();

private:
    void OnCamera();
    void OnParticles();
    void OffParticles();
    void OnParticlesAgain();
    void CutSceneCam();
    void CutSceneCam2();
    void OnBlastParticles();
    void OnFireParticles();
    void OnPoliceCars();
    void OnDoctor();
    void OnCallBt();
    friend struct CutScene1Steps;
};

}  // namespace game
