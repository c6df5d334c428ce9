#pragma once
// The city's streets as the autoplay driver sees them: a square grid of
// roads, `blocks` blocks a side, road centres `block` apart, each road
// `road` wide (the layout tools/gen_city_backdrop.py builds). Routes run
// along the road centres with a waypoint at every intersection.
#include <glm/glm.hpp>

#include <vector>

namespace app {

struct RoadGrid {
    glm::vec2 centre{0.0f};  // world x, z of the middle of the grid
    float block = 40.0f;
    float road = 10.0f;
    int blocks = 5;

    float half() const { return block * static_cast<float>(blocks) / 2.0f; }
    // World coordinate of road line i (0..blocks) along x (or z, with `alongZ`).
    float line(int i, bool alongZ) const;
    glm::vec2 intersection(int i, int j) const { return {line(i, false), line(j, true)}; }
    // Within half a road of a road centre line, inside the grid.
    bool onRoad(const glm::vec2& p) const;

    // Waypoints from `from` (heading `heading`, any length) to `to`: back to
    // the road when off it, the intersections of the shortest way along the
    // roads (turning round costs extra), the road point nearest `to`, then
    // `to` itself.
    std::vector<glm::vec2> route(const glm::vec2& from, const glm::vec2& heading, const glm::vec2& to) const;

    // The nearest point on a road centre line, and the two intersections of
    // its stretch of road (grid indices i + j * (blocks + 1)).
    struct RoadPoint {
        glm::vec2 position{0.0f};
        int endA = 0;
        int endB = 0;
    };
    RoadPoint nearestRoadPoint(const glm::vec2& p) const;
};

}  // namespace app
