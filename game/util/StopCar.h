#pragma once
// Lets an authored event stop a car that drives along a waypoint path: the
// car halts where it is.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace packages {
class WaypointMover;
}  // namespace packages
#include "game/Layer.h"

namespace game {

class StopCar : public Behaviour {
public:
    Handle<WaypointMover> sm;

    void Start() override;
    void StopIt();
};

}  // namespace game
