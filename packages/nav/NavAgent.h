#pragma once
// A navigation agent: walks its object over the ground to a destination at
// a speed, turning to face where it goes and keeping its distance from the
// other agents. Steering is a straight line on the ground plane (x, z); the
// height follows the ground (flat at the height where the agent was enabled
// or warped, unless a ground height is supplied). Moves in scaled game time.
#include "engine/core/Component.h"
#include "packages/nav/NavAgentRegistry.h"

#include <glm/glm.hpp>

#include <string>
#include <unordered_set>

#include "packages/Layer.h"

namespace packages {

class NavAgent : public Behaviour {
public:
    // Authored.
    float speed = 3.5f;             // units per second
    float angularSpeed = 120.0f;    // degrees per second; 0 faces the motion at once
    float acceleration = 0.0f;      // units per second²; 0 reaches full speed at once
    float stoppingDistance = 0.0f;  // stops this far (on the ground plane) from the destination
    float radius = 0.5f;            // kept apart from other agents by the sum of both radii
    bool avoidOthers = true;
    float baseOffset = 0.0f;        // height of the object's origin above the ground
    // Holds the agent where it is while set; the path is kept.
    bool isStopped = false;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Starts walking to `target`. Returns false (with a message) for a
    // position that isn't finite.
    bool SetDestination(const glm::vec3& target);
    glm::vec3 destination() const { return destination_; }
    bool hasPath() const { return hasPath_; }
    // Ground-plane distance to the destination; 0 without a path.
    float remainingDistance() const;
    // Has a path and stands within the stopping distance of its end.
    bool reachedDestination() const;
    // Drops the destination; the agent stands where it is.
    void ResetPath();
    // Puts the agent at `position` at once (the flat ground moves to its
    // height) and drops the path.
    void Warp(const glm::vec3& position);
    // Movement of the last frame, per second.
    glm::vec3 velocity() const { return velocity_; }

    // Ground for this agent alone; overrides the world's (NavAgentRegistry).
    void setGroundHeight(GroundHeightFn fn) { ground_ = std::move(fn); }

private:
    float groundY(glm::vec2 xz, float fallback) const;
    glm::vec2 keepApart(glm::vec2 wanted, glm::vec2 heading) const;
    void warnOnce(const std::string& message);

    glm::vec3 destination_{0.0f};
    bool hasPath_ = false;
    glm::vec3 velocity_{0.0f};
    float currentSpeed_ = 0.0f;
    float flatGroundY_ = 0.0f;
    GroundHeightFn ground_;
    std::unordered_set<std::string> warned_;
};

}  // namespace packages
