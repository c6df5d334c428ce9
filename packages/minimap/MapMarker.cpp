/*
 * Lists each marker in its world's registry while it is enabled, so that Minimap::markersInView()
 * can walk a ready list in place of searching the scene.
 */
#include "packages/minimap/MapMarker.h"

#include "engine/reflect/Reflect.h"

#include <algorithm>

#include "packages/Layer.h"

namespace packages {

void MapMarker::OnEnable() { world().system<MapMarkerRegistry>().add(*this); }

// The registry is only looked up here and may be null, in which case there is nothing to leave.
void MapMarker::OnDisable() {
    if (auto* registry = world().findSystem<MapMarkerRegistry>()) registry->remove(*this);
}

void MapMarkerRegistry::add(MapMarker& marker) {
    if (std::find(markers_.begin(), markers_.end(), &marker) == markers_.end()) markers_.push_back(&marker);
}

void MapMarkerRegistry::remove(MapMarker& marker) { std::erase(markers_, &marker); }

HR_REGISTER_TYPE(MapMarker, [](auto& t) {
    t.field("icon", &MapMarker::icon);
    t.field("color", &MapMarker::color);
    t.field("size", &MapMarker::size);
    t.field("clampToBorder", &MapMarker::clampToBorder);
    t.field("rotateWithObject", &MapMarker::rotateWithObject);
    t.op("SetSize", &MapMarker::SetSize);
});

}  // namespace packages
