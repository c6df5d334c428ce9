#pragma once
// An authored path: points in order, optionally closed back to the first.
// The points are, in this order of preference: the objects listed in
// `pointObjects` (their positions, read live), the positions in `points`,
// or else the child objects of the path's own object in order.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <glm/glm.hpp>

#include <vector>

namespace engine {
class Transform;
}  // namespace engine
#include "packages/Layer.h"

namespace packages {

class WaypointPath : public Component {
public:
    // Authored.
    std::vector<glm::vec3> points;             // world positions, or local to this object when pointsAreLocal
    std::vector<Handle<Transform>> pointObjects;
    bool pointsAreLocal = false;
    bool closed = false;

    int pointCount() const;
    // World position of a point; the index is clamped to the path.
    glm::vec3 point(int index) const;
    std::vector<glm::vec3> worldPoints() const;
    // Length along the points, with the closing stretch when closed.
    float length() const;
    // Position `distance` along the path from the first point: clamped to
    // the ends of an open path, wrapped round a closed one.
    glm::vec3 positionAtDistance(float distance) const;
};

}  // namespace packages
