/*
 * Turns a path's authored points into world positions and measures along them. The queries all go
 * through worldPoints(), which builds the list anew on each call, so results follow objects that
 * move; a caller with several questions does better to keep one list.
 */
#include "packages/waypoints/WaypointPath.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"

#include <algorithm>
#include <cmath>

#include "packages/Layer.h"

namespace packages {

std::vector<glm::vec3> WaypointPath::worldPoints() const {
    std::vector<glm::vec3> out;
    // Set by a listed object even if it is gone, so a list of only missing objects gives an empty
    // path instead of falling back to points or children.
    bool anyObject = false;
    for (const auto& h : pointObjects) {
        anyObject = true;
        if (Transform* t = h.get()) out.push_back(t->position());
    }
    if (anyObject) return out;  // a listed object that is gone is left out
    if (!points.empty()) {
        out.reserve(points.size());
        for (const glm::vec3& p : points) out.push_back(pointsAreLocal ? transform().TransformPoint(p) : p);
        return out;
    }
    for (Transform* child : transform().children()) out.push_back(child->position());
    return out;
}

int WaypointPath::pointCount() const { return static_cast<int>(worldPoints().size()); }

glm::vec3 WaypointPath::point(int index) const {
    const std::vector<glm::vec3> pts = worldPoints();
    if (pts.empty()) return transform().position();
    // With four points, index -1 gives the first and 9 the last.
    return pts[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(pts.size()) - 1))];
}

float WaypointPath::length() const {
    const std::vector<glm::vec3> pts = worldPoints();
    float total = 0.0f;
    for (std::size_t i = 1; i < pts.size(); ++i) total += glm::distance(pts[i - 1], pts[i]);
    if (closed && pts.size() > 1) total += glm::distance(pts.back(), pts.front());
    return total;
}

glm::vec3 WaypointPath::positionAtDistance(float distance) const {
    std::vector<glm::vec3> pts = worldPoints();
    if (pts.empty()) return transform().position();
    if (closed && pts.size() > 1) pts.push_back(pts.front());
    float total = 0.0f;
    for (std::size_t i = 1; i < pts.size(); ++i) total += glm::distance(pts[i - 1], pts[i]);
    // Also keeps a zero total away from the fmod below.
    if (!(total > 0.0f) || !std::isfinite(distance)) return pts.front();
    if (closed) {
        // On a closed path of length 10, 23 becomes 3, and -3 stays -3 and then becomes 7.
        distance = std::fmod(distance, total);
        if (distance < 0.0f) distance += total;
    } else {
        distance = std::clamp(distance, 0.0f, total);
    }
    // Takes off whole segments until the rest fits. With segments of 4 and 6, distance 7 leaves 3,
    // halfway along the second.
    for (std::size_t i = 1; i < pts.size(); ++i) {
        const float seg = glm::distance(pts[i - 1], pts[i]);
        // Doubled points make segments of length zero, which must not be divided by.
        if (distance <= seg) return seg > 0.0f ? pts[i - 1] + (pts[i] - pts[i - 1]) * (distance / seg) : pts[i];
        distance -= seg;
    }
    // Reached when rounding leaves a little distance over after the last segment.
    return pts.back();
}

HR_REGISTER_TYPE(WaypointPath, [](auto& t) {
    t.field("points", &WaypointPath::points);
    t.field("pointObjects", &WaypointPath::pointObjects);
    t.field("pointsAreLocal", &WaypointPath::pointsAreLocal);
    t.field("closed", &WaypointPath::closed);
});

}  // namespace packages
