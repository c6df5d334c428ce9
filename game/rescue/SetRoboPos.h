#pragma once
// Puts its object (the robot) at a fixed pose whenever it is switched on.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Transform;
}  // namespace engine
#include "game/Layer.h"

namespace game {

class SetRoboPos : public Behaviour {
public:
    Handle<Transform> roboPos;
    void OnEnable() override;
};

}  // namespace game
