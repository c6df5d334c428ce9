/*
 * Holds the tuning values of the four behaviour presets and guards the change from one to another.
 * A type picks one of four constant tables, handed out by reference, so callers share them and
 * nothing is copied. The chosen type is stored only after a range check, and a refused one is
 * logged by number beside the name of the type kept.
 */
#include "packages/vehicle/VehiclePresets.h"

#include "engine/platform/Log.h"

#include "packages/Layer.h"

namespace packages {

const VehicleBehaviour& VehiclePresets::preset(VehicleBehaviourType type) {
    static const VehicleBehaviour simulator{};
    // Fields left out of a table keep the struct's own defaults, and those named must follow its
    // declaration order.
    static const VehicleBehaviour racing{
        .frontGrip = 1.2f,
        .rearGrip = 1.2f,
        .rollInfluence = 0.5f,
        .antiRoll = 20.0f,
        .tractionHelp = 0.5f,
        .downforce = 0.002f,
        .steerAtTopSpeed = 1.0f,
        .landingDamping = 2.0f,
    };
    static const VehicleBehaviour semiArcade{
        .frontGrip = 1.4f,
        .rearGrip = 1.5f,
        .rollInfluence = 0.05f,
        .antiRoll = 40.0f,
        .tractionHelp = 3.0f,
        .downforce = 0.004f,
        .steerAtTopSpeed = 1.0f,
        .airLeveling = 4.0f,
        .airSpinDamping = 3.0f,
        .landingDamping = 8.0f,
        .putBackOnWheels = true,
    };
    // The rear grips less than the front, 0.7 against 1.1, where semiArcade has 1.5 against 1.4.
    static const VehicleBehaviour drift{
        .frontGrip = 1.1f,
        .rearGrip = 0.7f,
        .rollInfluence = 0.3f,
        .antiRoll = 20.0f,
        .tractionHelp = 0.0f,
        .downforce = 0.001f,
        .steerAtTopSpeed = 1.6f,
        .airLeveling = 1.0f,
        .airSpinDamping = 0.5f,
    };
    switch (type) {
        case VehicleBehaviourType::Simulator: return simulator;
        case VehicleBehaviourType::Racing: return racing;
        case VehicleBehaviourType::SemiArcade: return semiArcade;
        case VehicleBehaviourType::Drift: return drift;
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return semiArcade;
}

void VehiclePresets::setType(VehicleBehaviourType type) {
    const int n = static_cast<int>(type);
    // Drift is the upper bound, so a preset added after it is refused until this test changes.
    if (n < 0 || n > static_cast<int>(VehicleBehaviourType::Drift)) {
        Log::warningf("Vehicle behaviour preset {} is not one of Simulator (0), Racing (1), SemiArcade (2), Drift (3); "
                      "it stays {}",
                      n, vehicleBehaviourName(type_));
        return;
    }
    type_ = type;
}

const char* vehicleBehaviourName(VehicleBehaviourType type) {
    switch (type) {
        case VehicleBehaviourType::Simulator: return "Simulator";
        case VehicleBehaviourType::Racing: return "Racing";
        case VehicleBehaviourType::SemiArcade: return "SemiArcade";
        case VehicleBehaviourType::Drift: return "Drift";
    }
    return "unknown";
}

}  // namespace packages
