#pragma once
// A marker an object shows on the minimap: an icon by name, its colour and
// size. Only enabled markers on active objects are shown; one that asks for
// it stays on the map's border, pointing the way, when its object is out of
// view.
#include "engine/core/Component.h"
#include "engine/core/World.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

#include "packages/Layer.h"

namespace packages {

class MapMarker : public Behaviour {
public:
    // Authored.
    std::string icon = "dot";          // what the window draws: "player", "ambulance", "patient", "hospital", ...
    glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};
    float size = 1.0f;                 // times the minimap's icon size
    bool clampToBorder = false;
    bool rotateWithObject = false;     // the icon turns with its object's heading

    void OnEnable() override;
    void OnDisable() override;
    // Operations for authored bindings: the game sets a marker's size.
    void SetSize(float value) { size = value; }
};

// The markers of a world that are showing, in the order they were enabled.
class MapMarkerRegistry : public WorldSystem {
public:
    explicit MapMarkerRegistry(World&) {}
    void add(MapMarker& marker);
    void remove(MapMarker& marker);
    const std::vector<MapMarker*>& markers() const { return markers_; }

private:
    std::vector<MapMarker*> markers_;
};

}  // namespace packages
