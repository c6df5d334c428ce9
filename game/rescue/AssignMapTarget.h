#pragma once
// Makes the rescue minimap follow its object when the object is switched on
// (the robot, an ambulance); nothing in Mega Ramp mode.
#include "engine/core/Component.h"

#include "game/Layer.h"

namespace game {

class AssignMapTarget : public Behaviour {
public:
    void OnEnable() override;
};

}  // namespace game
