#pragma once
// On the working zone template. When a zone is created it removes the
// previous one at once and turns the robot's and the ambulance's arrows to
// itself, so there is never more than one working zone.
#include "engine/core/Component.h"

#include "game/Layer.h"

namespace game {

class WorkingCheck : public Behaviour {
public:
    bool once = false;  // set when the robot has entered this zone
    void OnEnable() override;
};

}  // namespace game
