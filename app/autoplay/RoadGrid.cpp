/*
 * Tells where the roads of the grid lie and plans a drive along them. The plan snaps both ends to
 * their nearest road points, adds these as two extra nodes to a graph of the intersections and
 * searches it for the cheapest way. Nodes are numbered i + j * (blocks + 1), and nearestRoadPoint
 * and route must agree on that order.
 */
#include "app/autoplay/RoadGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>

namespace app {

float RoadGrid::line(int i, bool alongZ) const {
    return (alongZ ? centre.y : centre.x) - half() + static_cast<float>(i) * block;
}

bool RoadGrid::onRoad(const glm::vec2& p) const {
    const float margin = road / 2.0f;
    const glm::vec2 local = p - centre;
    if (std::abs(local.x) > half() + margin || std::abs(local.y) > half() + margin) return false;
    auto nearLine = [&](float v) {
        // Just outside the first line v + half() is negative and fmod keeps the sign, hence the
        // abs below. With the defaults, v = -103 gives offset -3 and d = 3, on the road; v = 37
        // gives offset 17 and d = 17, off it.
        const float offset = std::fmod(v + half(), block);
        const float d = std::min(std::abs(offset), std::abs(block - std::abs(offset)));
        return d <= margin;
    };
    return nearLine(local.x) || nearLine(local.y);
}

// Tries each line in both directions and keeps the closest point; on a tie the first one found
// stays. With the defaults, a point at (10, -97) from the centre lands on (10, -100), between
// nodes 2 and 3.
RoadGrid::RoadPoint RoadGrid::nearestRoadPoint(const glm::vec2& p) const {
    const int n = blocks + 1;
    RoadPoint best;
    float bestDistance = std::numeric_limits<float>::infinity();
    const float lo = -half();
    const float hi = half();
    for (int k = 0; k < n; ++k) {
        for (bool alongX : {true, false}) {
            // A road along x lies at z = line(k); along z at x = line(k).
            const glm::vec2 local = p - centre;
            const float along = std::clamp(alongX ? local.x : local.y, lo, hi);
            const float across = lo + static_cast<float>(k) * block;
            const glm::vec2 q = alongX ? glm::vec2(along, across) : glm::vec2(across, along);
            const float d = glm::length(local - q);
            if (d >= bestDistance) continue;
            bestDistance = d;
            // At the far end of a road the floor gives `blocks`, one past the last stretch, so the
            // clamp keeps endB on the grid.
            const int a = std::clamp(static_cast<int>(std::floor((along - lo) / block)), 0, blocks - 1);
            best.position = q + centre;
            best.endA = alongX ? a + k * n : k + a * n;
            best.endB = alongX ? (a + 1) + k * n : k + (a + 1) * n;
        }
    }
    return best;
}

std::vector<glm::vec2> RoadGrid::route(const glm::vec2& from, const glm::vec2& heading, const glm::vec2& to) const {
    const int n = blocks + 1;
    const int nodes = n * n;
    const int start = nodes;
    const int goal = nodes + 1;
    auto position = [&](int node, const RoadPoint& s, const RoadPoint& g) {
        if (node == start) return s.position;
        if (node == goal) return g.position;
        return intersection(node % n, node / n);
    };
    const RoadPoint s = nearestRoadPoint(from);
    const RoadPoint g = nearestRoadPoint(to);

    // Edges: the grid's stretches of road, the start and the goal joined to
    // the two ends of their stretch, and to each other on a shared stretch.
    std::vector<std::vector<std::pair<int, float>>> edges(static_cast<std::size_t>(nodes + 2));
    auto link = [&](int a, int b, float cost) {
        edges[static_cast<std::size_t>(a)].push_back({b, cost});
        edges[static_cast<std::size_t>(b)].push_back({a, cost});
    };
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            if (i + 1 < n) link(i + j * n, i + 1 + j * n, block);
            if (j + 1 < n) link(i + j * n, i + (j + 1) * n, block);
        }
    // A heading of almost no length becomes zero rather than being normalized; its dot products
    // are then 0 and no direction counts as behind.
    const glm::vec2 facing = glm::length(heading) > 1e-4f ? glm::normalize(heading) : glm::vec2(0.0f);
    for (int end : {s.endA, s.endB}) {
        const glm::vec2 way = position(end, s, g) - s.position;
        // Turning round on the spot is slow: a stretch behind the car costs more.
        const float behind = glm::length(way) > 1e-3f && glm::dot(glm::normalize(way), facing) < -0.3f ? 2.0f * block : 0.0f;
        // The limit of -0.3 is a cosine, about 107 degrees off the heading. With the default
        // block, an end 10 behind the car costs 10 + 80 = 90.
        edges[static_cast<std::size_t>(start)].push_back({end, glm::length(way) + behind});
    }
    for (int end : {g.endA, g.endB}) link(end, goal, glm::length(position(end, s, g) - g.position));
    // endA is the lower-numbered end of a stretch, so comparing end by end is enough. Without the
    // direct edge, a goal on the car's own stretch could only be reached by way of an
    // intersection.
    const bool shared = (s.endA == g.endA && s.endB == g.endB);
    if (shared) {
        const glm::vec2 way = g.position - s.position;
        const float behind = glm::length(way) > 1e-3f && glm::dot(glm::normalize(way), facing) < -0.3f ? 2.0f * block : 0.0f;
        edges[static_cast<std::size_t>(start)].push_back({goal, glm::length(way) + behind});
    }

    std::vector<float> cost(static_cast<std::size_t>(nodes + 2), std::numeric_limits<float>::infinity());
    std::vector<int> previous(static_cast<std::size_t>(nodes + 2), -1);
    using Item = std::pair<float, int>;
    // std::greater puts the cheapest entry on top; the default order would give the dearest.
    std::priority_queue<Item, std::vector<Item>, std::greater<>> open;
    cost[static_cast<std::size_t>(start)] = 0.0f;
    open.push({0.0f, start});
    while (!open.empty()) {
        auto [c, node] = open.top();
        open.pop();
        // A node is pushed again when a cheaper way to it turns up, and its older, dearer entry is
        // dropped here.
        if (c > cost[static_cast<std::size_t>(node)]) continue;
        // Edge costs are not negative, so the goal's cost is final once it comes off the queue.
        if (node == goal) break;
        for (auto [next, w] : edges[static_cast<std::size_t>(node)]) {
            if (next == start) continue;
            const float nc = c + w;
            if (nc < cost[static_cast<std::size_t>(next)]) {
                cost[static_cast<std::size_t>(next)] = nc;
                previous[static_cast<std::size_t>(next)] = node;
                open.push({nc, next});
            }
        }
    }

    std::vector<int> chain;
    // The start's `previous` stays -1, which ends the walk back from the goal.
    for (int node = goal; node != -1; node = previous[static_cast<std::size_t>(node)]) chain.push_back(node);
    std::reverse(chain.begin(), chain.end());

    std::vector<glm::vec2> points;
    auto add = [&points](const glm::vec2& p) {
        // Points within 0.5 of the last one kept are dropped, so `to` is left out when it lies
        // that close to the road point before it.
        if (points.empty() || glm::length(points.back() - p) > 0.5f) points.push_back(p);
    };
    if (glm::length(from - s.position) > road / 2.0f) add(s.position);
    for (int node : chain)
        if (node != start) add(position(node, s, g));
    add(to);
    return points;
}

}  // namespace app
