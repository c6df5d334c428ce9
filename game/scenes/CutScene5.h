#pragma once
// City cut scene 5: people in the street, one of them collapses with a heart
// attack (the event HeartAttack, from the walker's path end), the others
// check on him; the doctor, the ringing phone and the call button.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine
#include "game/Layer.h"

namespace game {

class CutScene5 : public Behaviour {
public:
    static Handle<CutScene5> instance;

    std::vector<Handle<GameObject>> Characters;  // 0-2
    std::vector<Handle<GameObject>> Cameras;     // 0-3
    Handle<GameObject> DoctorMan;
    Handle<GameObject> PoliceMan;
    Handle<GameObject> CallButton;
    Handle<AudioSource> gameplayMusic;  // ducked by AttendCall5

    void Start() override;
    void OnDisable() override;
    void Working();
    void HeartAttack();

private:
    void OnCamera();
    void NextCamera();
    void OnHeartCamera();
    void SetCharacterAnim();
    void OnDoctor();
    void OnCallBt();
    friend struct CutScene5Steps;
};

}  // namespace game
