#pragma once
// Which car the player drives. The game registers it (the stunt car when the
// robot turns into it); until it does, or while the registered car is
// switched off, the player vehicle is the car most recently enabled that can
// be controlled (the ambulance placed at play start). The player vehicle
// takes the keys and held driving buttons, and the vehicle camera follows it
// when it has no target of its own.
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/World.h"

#include "packages/Layer.h"

namespace packages {

class VehicleController;

class VehicleRegistry : public WorldSystem {
public:
    explicit VehicleRegistry(World&) {}

    // On the current world. `controllable` sets the car's canControl.
    static void registerPlayerVehicle(VehicleController* controller, bool controllable);
    static VehicleController* playerVehicle();
    static void clearPlayerVehicle();

    void setPlayer(VehicleController* controller, bool controllable);
    VehicleController* player() const;
    VehicleController* registered() const { return registered_.get(); }
    void clear() { registered_.reset(); }

    // From the controllers' OnEnable / OnDisable.
    void enabled(VehicleController& c);
    void disabled(VehicleController& c);

private:
    Handle<VehicleController> registered_;
    std::vector<Handle<VehicleController>> enabled_;  // oldest first
};

}  // namespace packages
