#pragma once
// City cut scene 2: two cars on their paths, cameras following them, people
// running away; the policeman, the doctor and the call button. Nothing runs
// until the event SartMoving (the first camera's path end) starts it; it
// plays no ring and keeps running when switched off.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}  // namespace engine
#include "game/Layer.h"

namespace game {

class CutScene2 : public Behaviour {
public:
    static Handle<CutScene2> instance;

    Handle<GameObject> FadeinPannel;
    std::vector<Handle<GameObject>> Cars;      // 0-1
    std::vector<Handle<GameObject>> Cameras;   // 0-6
    std::vector<Handle<GameObject>> Civilian;  // 0-2
    Handle<GameObject> DoctorMan;
    Handle<GameObject> PoliceMan;
    Handle<GameObject> CallButton;

    void Start() override;
    void SartMoving();

private:
    Coroutine Sequence();
};

}  // namespace game
