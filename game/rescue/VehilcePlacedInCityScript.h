#pragma once
// A vehicle parked in the city that the player can take over for a rewarded
// ad: when the player's ambulance (tag "Vehicle") drives up, the vehicle's
// panel opens and, for the vehicles the reward can give, the index of the
// vehicle to give is remembered in VehicleIndex; driving away closes the
// panel again. GameManager::GiveAmbulance reads VehicleIndex.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/reflect/FieldCodec.h"

namespace engine {
class GameObject;
}  // namespace engine
#include "game/Layer.h"

namespace game {

enum class VehicleType { FlyingAmbulance = 0, SportsCar, TruckTrailer, TukTuk, BurgerCar };
inline const EnumTable& hrEnumTable(VehicleType*) {
    static const EnumTable table{
        {"FlyingAmbulance", 0}, {"SportsCar", 1}, {"TruckTrailer", 2}, {"TukTuk", 3}, {"BurgerCar", 4}};
    return table;
}

class VehilcePlacedInCityScript : public Behaviour {
public:
    // The vehicle the parked-vehicle reward gives: an index into
    // GameManager::Vehicles. 0 at launch; kept for the life of the process.
    static int VehicleIndex;

    Handle<GameObject> WatchVideoPanel;
    VehicleType vehicleType = VehicleType::FlyingAmbulance;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace game
