/*
 * Decides which car counts as the player's. A registered car wins while it is active and enabled;
 * otherwise the enabled cars are searched from newest to oldest for one that can be controlled.
 */
#include "packages/vehicle/VehicleRegistry.h"

#include <algorithm>

#include "packages/vehicle/VehicleController.h"

#include "packages/Layer.h"

namespace packages {

void VehicleRegistry::registerPlayerVehicle(VehicleController* controller, bool controllable) {
    World::current().system<VehicleRegistry>().setPlayer(controller, controllable);
}

VehicleController* VehicleRegistry::playerVehicle() {
    // The lookup may find no registry in this world; the answer is then null, so callers must
    // check it.
    auto* r = World::current().findSystem<VehicleRegistry>();
    return r ? r->player() : nullptr;
}

void VehicleRegistry::clearPlayerVehicle() {
    if (auto* r = World::current().findSystem<VehicleRegistry>()) r->clear();
}

void VehicleRegistry::setPlayer(VehicleController* controller, bool controllable) {
    registered_ = controller;
    if (controller) controller->setCanControl(controllable);
}

VehicleController* VehicleRegistry::player() const {
    if (VehicleController* r = registered_.get(); r && r->isActiveAndEnabled()) return r;
    for (auto it = enabled_.rbegin(); it != enabled_.rend(); ++it)
        if (VehicleController* c = it->get(); c && c->isActiveAndEnabled() && c->canControl) return c;
    return nullptr;
}

void VehicleRegistry::enabled(VehicleController& c) {
    // Taking the car out first keeps it in the list once and moves a re-enabled car to the newest
    // end.
    disabled(c);
    enabled_.push_back(&c);
}

void VehicleRegistry::disabled(VehicleController& c) {
    // Handles whose car is gone are swept out too.
    std::erase_if(enabled_, [&c](const Handle<VehicleController>& h) { return !h || h.get() == &c; });
}

}  // namespace packages
