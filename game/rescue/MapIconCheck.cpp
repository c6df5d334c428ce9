/*
 * Sends both disable and destroy to one reset of the marker's size; running it twice does no harm,
 * since it sets a fixed value.
 */
#include "game/rescue/MapIconCheck.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/Reflect.h"
#include "packages/minimap/MapMarker.h"

#include "game/Layer.h"

namespace game {

HR_REGISTER_TYPE(MapIconCheck, [](auto&) {});

void MapIconCheck::OnDisable() { resetIcon(); }
void MapIconCheck::OnDestroy() { resetIcon(); }

void MapIconCheck::resetIcon() {
    if (auto* marker = gameObject().GetComponent<MapMarker>()) marker->size = 1.0f;
}

}  // namespace game
