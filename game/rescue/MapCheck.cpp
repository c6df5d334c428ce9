/*
 * Waits a moment after being enabled, then switches the object's map marker on if the vehicle
 * minimap is active in the scene.
 */
#include "game/rescue/MapCheck.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/Reflect.h"
#include "game/rescue/GameManager.h"
#include "packages/minimap/MapMarker.h"

#include "game/Layer.h"

namespace game {

HR_REGISTER_TYPE(MapCheck, [](auto& t) { t.op("CrossCheck", &MapCheck::CrossCheck); });

void MapCheck::OnEnable() { Invoke("CrossCheck", 0.5f); }

void MapCheck::CrossCheck() {
    GameManager* game = GameManager::instance.get();
    GameObject* map = game ? game->VehicleMinimap.get() : nullptr;
    // Nothing is retried: a map shown later leaves the marker as it is until the next enable.
    if (!map || !map->activeInHierarchy()) return;
    if (auto* marker = gameObject().GetComponent<MapMarker>()) marker->setEnabled(true);
}

}  // namespace game
