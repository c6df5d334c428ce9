#pragma once
// The hero robot's behaviour: its trigger zones (working zone, hospital zone,
// checkpoints, the cutter, the placing zone, and the stunt starts and cars of
// Mega Ramp mode), its instruments and the patients it carries.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
#include "game/Layer.h"

namespace game {

class GameManager;

class RobotController : public Behaviour {
public:
    static Handle<RobotController> instance;  // set on its first frame

    Handle<Transform> pos;  // kept for the scene files
    std::vector<Handle<GameObject>> Instruments;  // index = GameManager::InstrumentCount; child 0 = working effect
    std::vector<Handle<GameObject>> patient;      // carried patient, one per LevelCount
    Handle<GameObject> Arrow;                     // guide arrow (AmbulanceArrow)
    bool once = false;
    Handle<GameManager> game1;

    void Start() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;

    void CallLevelComplete();
    void WaitParticlesOff();

    // Points the guide arrow at `target` (nothing when either is missing).
    void pointArrowAt(GameObject* target);

private:
    // True while the player cannot walk: the on-foot controls are hidden or
    // their stick's binding is off (the robot is working in a zone).
    bool onFootControlsOff() const;
};

}  // namespace game
