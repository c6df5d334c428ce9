/*
 * Reacts to trigger contacts: entering opens the panel and may change a static index, leaving
 * closes the panel. Both handlers make the same tests, tag and known type, so a contact that can't
 * open the panel can't close it either.
 */
#include "game/rescue/VehilcePlacedInCityScript.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"
#include "game/rescue/RescueTriggerHelpers.h"

#include "game/Layer.h"

namespace game {

HR_REGISTER_TYPE(VehilcePlacedInCityScript, [](auto& t) {
    t.field("WatchVideoPanel", &VehilcePlacedInCityScript::WatchVideoPanel);
    t.field("vehicleType", &VehilcePlacedInCityScript::vehicleType);
});

int VehilcePlacedInCityScript::VehicleIndex = 0;

namespace {

bool isKnownType(VehicleType type) {
    // The field could hold a number outside the enum. The bounds are its first and last
    // enumerators, so a type added after BurgerCar is refused until the upper bound moves.
    const int value = static_cast<int>(type);
    return value >= static_cast<int>(VehicleType::FlyingAmbulance) && value <= static_cast<int>(VehicleType::BurgerCar);
}

}  // namespace

void VehilcePlacedInCityScript::OnTriggerEnter(Collider& other) {
    if (!other.gameObject().CompareTag("Vehicle") || !isKnownType(vehicleType)) return;
    // The index isn't the enum value: SportsCar is 1 but gives 2.
    switch (vehicleType) {
        case VehicleType::FlyingAmbulance: VehicleIndex = 1; break;
        case VehicleType::SportsCar: VehicleIndex = 2; break;
        case VehicleType::TruckTrailer: VehicleIndex = 3; break;
        // The tuk-tuk and the burger car open the panel but leave the index
        // of the vehicle the reward gives as it was.
        case VehicleType::TukTuk:
        case VehicleType::BurgerCar: break;
    }
    setActiveIfAny(WatchVideoPanel, true);
}

void VehilcePlacedInCityScript::OnTriggerExit(Collider& other) {
    if (!other.gameObject().CompareTag("Vehicle") || !isKnownType(vehicleType)) return;
    setActiveIfAny(WatchVideoPanel, false);
}

}  // namespace game
