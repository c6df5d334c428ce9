#pragma once
// The minimap: a square top-down view of the world around the object it
// follows (the robot, the ambulance, the flying ambulance), with the map
// markers in it. The window draws it in its corner from markersInView();
// tests read the same list.
//
// Map coordinates run 0..1 across the view: (0, 0) bottom left, (1, 1) top
// right, the followed object in the middle. The top of the map is north
// (+Z), or the followed object's forward when the map turns with it.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <glm/glm.hpp>

#include <string>
#include <unordered_set>
#include <vector>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
#include "packages/Layer.h"

namespace packages {

class MapMarker;

struct MapMarkerView {
    Handle<MapMarker> marker;
    glm::vec2 position{0.5f};
    bool onBorder = false;  // out of view, held on the border in its direction
    float heading = 0.0f;   // degrees clockwise from the map's top (markers that turn with their object)
    float size = 0.0f;      // the minimap's icon size times the marker's size
};

class Minimap : public Behaviour {
public:
    // Authored.
    Handle<Transform> target;            // the object followed; the map's own object when empty
    float viewSize = 120.0f;             // world units across the view
    bool rotateWithTarget = false;
    float iconSize = 24.0f;              // UI units of a marker of size 1
    glm::vec4 viewport{1040.0f, 20.0f, 220.0f, 220.0f};  // x, y (from the top left), width, height on the 1280 x 720 UI
    std::string safeAreaGroup;           // the HUD group whose move out of the banners' way it follows
    // What the map draws under its markers, as straight stretches (x0, z0,
    // x1, z1 in world units) of a width each kind shares.
    std::vector<glm::vec4> roads;        // paved roads and the highway
    std::vector<glm::vec4> tracks;       // dirt tracks
    std::vector<glm::vec4> rivers;
    float roadWidth = 10.0f, trackWidth = 8.0f, riverWidth = 12.0f;

    // The game's minimap: the last one created, else any in the current
    // world (even inactive, as the play scene keeps it switched off until
    // play starts). Null when there is none.
    static Minimap* instance();

    void Awake() override;

    // Makes the map follow an object (null: the map's own object).
    void SetTarget(GameObject* object);
    void SetTarget(Transform* object) { target = object; }
    void SetViewSize(float worldUnits);
    void SetIconSize(float uiUnits);

    bool shown() const { return isActiveAndEnabled(); }
    // The world position in the middle of the view.
    glm::vec3 viewCenter() const;
    // The world direction at the map's top, in degrees clockwise from +Z.
    float viewHeading() const;
    // Map coordinates of a world position, not clamped.
    glm::vec2 toMap(const glm::vec3& worldPosition) const;
    // Where the followed object faces, in degrees clockwise from the map's top.
    float targetHeading() const;
    // The showing markers inside the view, and those outside it that keep
    // to the border. An impossible view size gives none (with a message).
    std::vector<MapMarkerView> markersInView() const;

private:
    void warnOnce(const std::string& message) const;
    mutable std::unordered_set<std::string> warned_;
};

}  // namespace packages
