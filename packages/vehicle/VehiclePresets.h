#pragma once
// How every car of the world drives: one behaviour preset for all of them,
// chosen by the game (the rescue levels pick semi-arcade). A preset scales
// the cars' own settings and switches on driving helpers:
//
//  - Simulator: the cars as authored, no helpers.
//  - Racing: more grip, some anti-roll and a little downforce.
//  - SemiArcade (the default): stable and forgiving — body roll nearly gone
//    (as with a very low centre of mass), strong anti-roll bars, traction
//    help that takes out sideways sliding, downforce, a body that levels
//    itself in the air so that it lands on its wheels after a ramp and
//    doesn't bounce off them when it lands, and a car stuck on its roof or
//    side is put back on its wheels.
//  - Drift: the rear lets go easily; counter-steering catches it.
#include "engine/core/World.h"
#include "engine/reflect/FieldCodec.h"

#include "packages/Layer.h"

namespace packages {

enum class VehicleBehaviourType { Simulator, Racing, SemiArcade, Drift };

inline const EnumTable& hrEnumTable(VehicleBehaviourType*) {
    static const EnumTable t{{"Simulator", 0}, {"Racing", 1}, {"SemiArcade", 2}, {"Drift", 3}};
    return t;
}

struct VehicleBehaviour {
    float frontGrip = 1.0f;      // times the car's tyre grip
    float rearGrip = 1.0f;
    float rollInfluence = 1.0f;  // 0..1: how much cornering forces roll the body
    float antiRoll = 0.0f;       // per metre of difference between the two sides of an axle, times the car's mass
    float tractionHelp = 0.0f;   // per second: how fast sideways sliding is taken out
    float downforce = 0.0f;      // newtons per kg per (m/s)^2, on the ground
    float steerAtTopSpeed = 1.0f;  // fraction of the car's high-speed steering angle
    float airLeveling = 0.0f;    // per second: how fast the body turns level in the air
    float airSpinDamping = 0.0f; // per second: how fast tumbling dies out in the air
    float landingDamping = 0.0f; // per second: how fast a body bouncing up off its springs is calmed, on the ground
    bool putBackOnWheels = false;
};

class VehiclePresets : public WorldSystem {
public:
    explicit VehiclePresets(World&) {}

    VehicleBehaviourType type() const { return type_; }
    void setType(VehicleBehaviourType type);
    const VehicleBehaviour& behaviour() const { return preset(type_); }

    static const VehicleBehaviour& preset(VehicleBehaviourType type);
    // The current world's preset.
    static void setGlobal(VehicleBehaviourType type) { World::current().system<VehiclePresets>().setType(type); }
    static VehicleBehaviourType global() { return World::current().system<VehiclePresets>().type(); }

private:
    VehicleBehaviourType type_ = VehicleBehaviourType::SemiArcade;
};

const char* vehicleBehaviourName(VehicleBehaviourType type);

}  // namespace packages
