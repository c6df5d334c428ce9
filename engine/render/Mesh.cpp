/*
 * Derives the box and sphere that culling reads from the positions, so it has to run again after
 * they change.
 */
#include "engine/render/Mesh.h"

#include <algorithm>

namespace engine {

void Mesh::recalculateBounds() {
    if (positions.empty()) {
        boundsMin = boundsMax = glm::vec3(0.0f);
        radius_ = 0.0f;
        return;
    }
    boundsMin = boundsMax = positions.front();
    for (const glm::vec3& p : positions) {
        boundsMin = glm::min(boundsMin, p);
        boundsMax = glm::max(boundsMax, p);
    }
    const glm::vec3 c = boundsCenter();
    float r2 = 0.0f;
    // Squared lengths are enough to find the farthest vertex, which leaves a single square root
    // for the end.
    for (const glm::vec3& p : positions) {
        const glm::vec3 d = p - c;
        r2 = std::max(r2, glm::dot(d, d));
    }
    radius_ = std::sqrt(r2);
}

}  // namespace engine
