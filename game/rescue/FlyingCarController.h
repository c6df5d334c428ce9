#pragma once
// Take-off and landing of the flying ambulance on driving levels: swaps the
// ground ambulance for the flying one and back, switches the control sets and
// the two buttons, keeps the guide arrow and the minimap on the vehicle in use
// and lifts the route markers to flight height.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}  // namespace engine
#include "game/Layer.h"

namespace game {

class FlyingCarController : public Behaviour {
public:
    static int VehiclesIndex;

    Handle<GameObject> MianGroundAmbulance;  // set by play start
    Handle<GameObject> MianFlyingAmbulance;
    std::vector<Handle<GameObject>> ambulance;       // hidden by both switches
    std::vector<Handle<GameObject>> GroundControls;
    std::vector<Handle<GameObject>> FlyingAmbulance; // body per chosen ambulance
    std::vector<Handle<GameObject>> FlyControls;     // element 1 moves to the ground ambulance on take-off
    Handle<GameObject> FlyButton;
    Handle<GameObject> GroundButton;
    bool isFly = false;
    float flyingspeed = 0.0f;
    bool checkOnce = false;
    bool pehlidafa = false;

    void Update() override;

    void FlyControlsHandler();
    void GroundControlsHandler();
    void Wait();
    void DisableAllControls();
    void DisableAllFlyControls();
};

}  // namespace game
