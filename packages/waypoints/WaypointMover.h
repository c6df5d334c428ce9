#pragma once
// Moves its object along a WaypointPath at a speed in scaled game time:
// start, pause (until resumed), resume and stop; it can run once, loop or go
// back and forth, face its motion, or steer the object's NavAgent from point
// to point instead of moving the transform itself. Authored events call an
// operation on a component of some object when a point is reached, and when
// a path that doesn't loop ends.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/reflect/FieldCodec.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

namespace engine {
class GameObject;
}  // namespace engine
#include "packages/Layer.h"

namespace packages {

class NavAgent;
class WaypointPath;

enum class PathLoopMode { None = 0, Loop = 1, PingPong = 2 };
inline const EnumTable& hrEnumTable(PathLoopMode*) {
    static const EnumTable table{{"None", 0}, {"Loop", 1}, {"PingPong", 2}};
    return table;
}

// "When point `point` is reached, call `operation` (with `argument`, for an
// operation that takes one) on the first `component` of `target`."
struct WaypointEvent {
    int point = 0;
    Handle<GameObject> target;
    std::string component;
    std::string operation;
    std::string argument;
};

// The same, when a path that doesn't loop has ended.
struct PathEndEvent {
    Handle<GameObject> target;
    std::string component;
    std::string operation;
    std::string argument;
};

class WaypointMover : public Behaviour {
public:
    // Authored.
    Handle<WaypointPath> path;
    float speed = 5.0f;  // units per second of scaled time
    PathLoopMode loopMode = PathLoopMode::None;
    bool startOnAwake = false;  // sets off by itself on its first frame
    // Travel from where the object stands to the first point, rather than
    // being put on it at the start.
    bool moveToPath = false;
    bool rotateToPath = true;   // face the direction of motion
    float turnSpeed = 0.0f;     // degrees per second; 0 faces the motion at once
    // Steer the NavAgent on this object to each point in turn; the agent's
    // speed and turning apply.
    bool useNavAgent = false;
    std::vector<WaypointEvent> pointEvents;
    std::vector<PathEndEvent> endEvents;

    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

    // Sets off from the first point (again, when already under way).
    void StartMove();
    // Holds the object where it is until Resume.
    void Pause();
    void Resume();
    // Back to idle where it stands; the next StartMove begins at the first point.
    void Stop();

    bool isMoving() const { return state_ == State::Moving; }
    bool isPaused() const { return state_ == State::Paused; }
    // The last point reached (-1 before the first); the point it heads for.
    int currentPoint() const { return currentPoint_; }
    int targetPoint() const { return targetPoint_; }

private:
    enum class State { Idle, Moving, Paused };

    void refreshMode();
    int routeLength() const;
    int pointOfRoute(int route) const;
    glm::vec3 routeTarget() const;
    // Arrival at a point of the route: its events, then the next point or
    // the end. False when the mover is no longer under way (the path ended
    // or an event paused, stopped or restarted it).
    bool arrive(int route);
    void finish();
    void moveTransform(float dt);
    void steerAgent();
    void face(const glm::vec3& direction, float dt);
    void callEvent(const char* what, int index, const Handle<GameObject>& target, const std::string& component,
                   const std::string& operation, const std::string& argument);
    void warnOnce(const std::string& message);

    State state_ = State::Idle;
    // The loop mode in force: loopMode, read every frame so that it can be
    // changed under way, or None when it is no loop mode or the path has no
    // length to go round.
    PathLoopMode mode_ = PathLoopMode::None;
    bool noLength_ = false;
    std::vector<glm::vec3> points_;           // world points, refreshed each frame
    int route_ = -1;        // route index of the last point reached
    int nextRoute_ = 0;     // route index headed for
    int direction_ = 1;     // +1 forwards, -1 on the way back of a ping-pong
    glm::vec3 segmentStart_{0.0f};
    double travelled_ = 0.0;  // along the current stretch
    int currentPoint_ = -1;
    int targetPoint_ = -1;
    std::uint64_t run_ = 0;  // bumped by StartMove and Stop, so events can tell
    bool commanded_ = false;  // StartMove or Stop was called, so startOnAwake has nothing to do
    Handle<NavAgent> agent_;  // the agent steered in this run, if any
    bool steering_ = false;
    bool agentHeld_ = false;  // the agent was stopped because this mover was switched off
    std::unordered_set<std::string> warned_;
};

}  // namespace packages
