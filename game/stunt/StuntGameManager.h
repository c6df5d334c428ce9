#pragma once
// The stunt level controller of Mega Ramp mode, as far as the rest of the
// play scene reads it: the result flow (pause freezes the car, completion
// unlocks by the level), the level countdown (the level's time limit) and
// the robot's car picks. The stunt level's own behaviour (course, robot,
// car, transformation, respawn, camera and music) comes with the Mega Ramp
// levels; until then this only publishes `instance` on creation.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}  // namespace engine
#include "game/Layer.h"

namespace game {


class StuntGameManager : public Behaviour {
public:
    // The single instance, set on creation.
    static Handle<StuntGameManager> instance;

    Handle<GameObject> mainCar;      // the car the player drives
    Handle<GameObject> drivingCar2;  // second car offered on pick-a-car levels
    Handle<GameObject> drivingCar3;  // third car offered on pick-a-car levels
    std::vector<float> time;         // time limit of each level, seconds
    int currentLevel = 0;            // the level index, 0 to 9

    void Awake() override;
};

}  // namespace engine
