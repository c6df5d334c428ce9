#pragma once
// The navigation agents of a world that are enabled, so that each can keep
// its distance from the others, and the ground they walk on when no agent
// brings its own: a height under a point of the ground plane, or nothing
// where there is no ground. Physics can hand in a raycast here later.
#include "engine/core/World.h"

#include <glm/glm.hpp>

#include <functional>
#include <optional>
#include <vector>

#include "packages/Layer.h"

namespace packages {

class NavAgent;

// Height of the walkable ground under (x, z), or nothing where there is none.
using GroundHeightFn = std::function<std::optional<float>(glm::vec2 xz)>;

class NavAgentRegistry : public WorldSystem {
public:
    explicit NavAgentRegistry(World&) {}

    void add(NavAgent& agent);
    void remove(NavAgent& agent);
    // Enabled agents in the order they were enabled.
    const std::vector<NavAgent*>& agents() const { return agents_; }

    // Ground for every agent without one of its own; empty means each agent
    // walks on flat ground at the height where it was enabled.
    void setGroundHeight(GroundHeightFn fn) { ground_ = std::move(fn); }
    const GroundHeightFn& groundHeight() const { return ground_; }

private:
    std::vector<NavAgent*> agents_;
    GroundHeightFn ground_;
};

}  // namespace packages
