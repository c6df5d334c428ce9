/*
 * Walks an object through the points of a path, either by setting its transform or by giving
 * destinations to a NavAgent. StartMove sets up a run, Update re-reads the points and moves on,
 * and both methods of travel report each point reached to arrive(), which picks the next point and
 * fires the events. Progress is kept as route indices, which differ from point indices on a round
 * path, where the first point comes again at the end. Events may pause, stop, restart or destroy
 * the mover, so code that follows an event checks for that before it goes on.
 */
#include "packages/waypoints/WaypointMover.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/reflect/Reflect.h"
#include "packages/nav/Facing.h"
#include "packages/nav/NavAgent.h"
#include "packages/waypoints/WaypointPath.h"

#include <algorithm>
#include <cmath>

#include "packages/Layer.h"

namespace packages {

namespace {

// Slack for arriving at a point, so that float frame times add up to the
// exact second a path should take.
constexpr double kArriveSlack = 1e-5;
// How close a steered agent must come to count a point as reached, beyond
// its stopping distance.
constexpr float kAgentArriveSlack = 0.05f;

}  // namespace

void WaypointMover::Start() {
    // A StartMove or Stop that came before the first frame takes precedence; without this test a
    // Stop would be undone here.
    if (startOnAwake && !commanded_) StartMove();
}

void WaypointMover::OnEnable() {
    if (agentHeld_) {
        // The agent is released only if the run is still moving. A mover paused while it was
        // switched off leaves its agent stopped for Resume.
        if (NavAgent* a = agent_.get(); a && state_ == State::Moving) a->isStopped = false;
        agentHeld_ = false;
    }
}

void WaypointMover::OnDisable() {
    // A switched-off mover holds the agent it steers, as it holds its object.
    if (state_ == State::Moving && useNavAgent)
        if (NavAgent* a = agent_.get()) {
            a->isStopped = true;
            agentHeld_ = true;
        }
}

void WaypointMover::refreshMode() {
    const PathLoopMode wanted = loopMode;
    // The value can lie outside the enum, so it is checked before arrive() relies on it.
    if (wanted != PathLoopMode::None && wanted != PathLoopMode::Loop && wanted != PathLoopMode::PingPong) {
        warnOnce(fmt::format("WaypointMover on '{}': loop mode {} is none of None, Loop, PingPong; running the path once",
                             gameObject().path(), static_cast<int>(wanted)));
        mode_ = PathLoopMode::None;
        return;
    }
    if (noLength_ && wanted != PathLoopMode::None) {
        warnOnce("WaypointMover on '" + gameObject().path() + "': the path has no length to go round; running it once");
        mode_ = PathLoopMode::None;
        return;
    }
    mode_ = wanted;
}

// Counts the stops of one pass. Four points make 5 on a loop or closed path, route indices 0 to 4,
// and index 4 maps back to point 0 through the modulo in pointOfRoute. On an open path that isn't
// looped they make 4.
int WaypointMover::routeLength() const {
    const int n = static_cast<int>(points_.size());
    const bool round = n > 1 && (mode_ == PathLoopMode::Loop || (path && path->closed));
    return round ? n + 1 : n;
}

int WaypointMover::pointOfRoute(int route) const {
    const int n = static_cast<int>(points_.size());
    return n > 0 ? route % n : 0;
}

// Needs a target: targetPoint_ is -1 when idle, so call it only during a run.
glm::vec3 WaypointMover::routeTarget() const { return points_[static_cast<std::size_t>(targetPoint_)]; }

void WaypointMover::StartMove() {
    commanded_ = true;
    const std::string who = "WaypointMover on '" + gameObject().path() + "'";
    if (!path) {
        warnOnce(who + ": no path is set; it can't start");
        return;
    }
    points_ = path->worldPoints();
    const int n = static_cast<int>(points_.size());
    if (n == 0) {
        warnOnce(who + ": path '" + path->gameObject().path() + "' has no points; it can't start");
        return;
    }
    for (std::size_t i = 0; i < pointEvents.size(); ++i)
        if (pointEvents[i].point < 0 || pointEvents[i].point >= n)
            warnOnce(fmt::format("{}: pointEvents[{}]: point {} is not on the path (it has {} points); it never fires",
                                 who, i, pointEvents[i].point, n));
    if (!useNavAgent && !(speed >= 0.0f)) warnOnce(fmt::format("{}: speed {} is negative; it stands still", who, speed));

    // A new number tells an arrive() still on the call stack that one of its events began another
    // run.
    ++run_;
    state_ = State::Moving;
    direction_ = 1;
    travelled_ = 0.0;
    agentHeld_ = false;

    // Every point in one place: nothing to go round or back and forth on.
    float round = 0.0f;
    // The leg from the last point back to the first is counted even on an open path. This only
    // tests for zero length: two points 3 units apart give 6.
    for (int i = 0; i < n; ++i) round += glm::distance(points_[static_cast<std::size_t>(i)],
                                                       points_[static_cast<std::size_t>((i + 1) % n)]);
    noLength_ = !(round > 1e-6f);
    // Needs noLength_ from just above, and must run before arrive(), which reads mode_.
    refreshMode();

    agent_ = nullptr;
    if (useNavAgent) {
        agent_ = gameObject().GetComponent<NavAgent>();
        if (!agent_) warnOnce(who + ": useNavAgent is set but the object has no NavAgent; moving it directly");
    }
    NavAgent* a = agent_.get();
    steering_ = a != nullptr;
    // An earlier pause may have left the agent stopped.
    if (a) a->isStopped = false;

    if (moveToPath) {
        // No point has been reached yet. The way from the object's position to point 0 is
        // travelled like any other stretch and ends in arrive(0), so the events of point 0 fire on
        // getting there.
        route_ = -1;
        nextRoute_ = 0;
        currentPoint_ = -1;
        targetPoint_ = 0;
        segmentStart_ = transform().position();
        if (a) a->SetDestination(points_[0]);
        return;
    }
    if (a)
        a->Warp(points_[0]);
    else
        transform().setPosition(points_[0]);
    // Events of the first point fire here, inside StartMove. If they pause, stop or restart the
    // mover, or the path has just one point, no destination is set.
    if (arrive(0) && a) a->SetDestination(routeTarget());
}

void WaypointMover::Pause() {
    if (state_ != State::Moving) return;
    state_ = State::Paused;
    if (NavAgent* a = agent_.get()) a->isStopped = true;
}

void WaypointMover::Resume() {
    if (state_ != State::Paused) return;
    state_ = State::Moving;
    if (NavAgent* a = agent_.get()) a->isStopped = false;
}

void WaypointMover::Stop() {
    commanded_ = true;
    // Read before the state is reset, so that stopping an idle mover doesn't take away a path the
    // agent got from elsewhere.
    const bool wasUnderway = state_ != State::Idle;
    ++run_;
    state_ = State::Idle;
    route_ = -1;
    nextRoute_ = 0;
    direction_ = 1;
    travelled_ = 0.0;
    currentPoint_ = -1;
    targetPoint_ = -1;
    if (NavAgent* a = agent_.get(); a && wasUnderway) {
        a->isStopped = false;
        a->ResetPath();
    }
    agentHeld_ = false;
}

// Brings the whole state up to date before firing any event, so that an event calling Pause, Stop
// or StartMove finds a finished state and its changes aren't overwritten afterwards. A ping-pong
// over three points takes the routes 0, 1, 2, 1, 0, 1: at 2 the direction turns to -1 and the next
// is 1, at 0 it turns back to +1.
bool WaypointMover::arrive(int route) {
    const int r = routeLength();
    route_ = route;
    currentPoint_ = pointOfRoute(route);
    segmentStart_ = points_[static_cast<std::size_t>(currentPoint_)];
    travelled_ = 0.0;

    bool ends = false;
    if (direction_ > 0) {
        if (route + 1 < r) {
            nextRoute_ = route + 1;
        } else if (mode_ == PathLoopMode::Loop) {
            // With four points, arriving at route 4 has set currentPoint_ to 0; route_ becomes 0
            // and the next is 1.
            route_ = 0;  // the end of a round route is its first point again
            nextRoute_ = r > 1 ? 1 : 0;
        } else if (mode_ == PathLoopMode::PingPong && r > 1) {
            direction_ = -1;
            nextRoute_ = route - 1;
        } else {
            ends = true;
        }
    } else {
        if (route > 0) {
            nextRoute_ = route - 1;
        } else if (r > 1) {
            // The mode isn't looked at on the way back. If it changes from PingPong to None there,
            // the mover still returns to the first point, turns, and ends at the last one.
            direction_ = 1;
            nextRoute_ = 1;
        } else {
            ends = true;
        }
    }
    targetPoint_ = ends ? -1 : pointOfRoute(nextRoute_);
    // Set before the events, so those of the last point already see an idle mover and may start it
    // again.
    if (ends) state_ = State::Idle;

    const std::uint64_t run = run_;
    for (std::size_t i = 0; i < pointEvents.size(); ++i) {
        const WaypointEvent& e = pointEvents[i];
        if (e.point != currentPoint_) continue;
        callEvent("pointEvents", static_cast<int>(i), e.target, e.component, e.operation, e.argument);
        // After a restart or stop the remaining events of this arrival are dropped, as they belong
        // to the old run. Pausing keeps the run number, so they still fire, and the return value
        // below reports the pause.
        if (destroyed() || run_ != run) return false;
    }
    if (ends) {
        finish();
        return false;
    }
    return state_ == State::Moving;
}

void WaypointMover::finish() {
    for (std::size_t i = 0; i < endEvents.size(); ++i) {
        const PathEndEvent& e = endEvents[i];
        callEvent("endEvents", static_cast<int>(i), e.target, e.component, e.operation, e.argument);
        // Only destruction cuts the list short: an end event that starts a new run doesn't keep
        // the later ones from firing.
        if (destroyed()) return;
    }
}

void WaypointMover::Update() {
    if (state_ != State::Moving) return;
    auto who = [this] { return "WaypointMover on '" + gameObject().path() + "'"; };
    if (!path) {
        warnOnce(who() + ": its path is gone; stopping");
        Stop();
        return;
    }
    const std::size_t count = points_.size();
    // Fresh points let the target follow a path that moves; the start of the current stretch stays
    // where it was.
    points_ = path->worldPoints();
    // The route indices were chosen for the old number of points and could now name other points
    // or none.
    if (points_.size() != count) {
        warnOnce(who() + ": the points of its path changed while moving; stopping");
        Stop();
        return;
    }
    refreshMode();
    if (steering_) {
        if (agent_) {
            steerAgent();
            return;
        }
        // The agent went away under way: carry on from here without it.
        warnOnce(who() + ": its NavAgent is gone; moving it directly");
        steering_ = false;
        // Direct movement measures from segmentStart_, so it restarts at the object's position;
        // from the last point reached, the object would jump back.
        segmentStart_ = transform().position();
        travelled_ = 0.0;
    }
    moveTransform(world().time().deltaTime);
}

// Spends the distance of this frame along the route, over several points if it reaches that far.
// At speed 5 and 0.1 s the budget is 0.5: with 0.2 left to the next point, the object is put on
// it, arrive() runs, and the other 0.3 goes into the following stretch.
void WaypointMover::moveTransform(float dt) {
    double budget = std::max(static_cast<double>(speed), 0.0) * std::max(static_cast<double>(dt), 0.0);
    // Bounds the loop when points that have moved together leave only stretches without length,
    // which use up no budget.
    const int limit = 4 * routeLength() + 8;  // points passed in one frame, at most
    glm::vec3 heading(0.0f);
    for (int passed = 0; state_ == State::Moving && passed <= limit;) {
        const glm::vec3 stretch = routeTarget() - segmentStart_;
        const double length = glm::length(stretch);
        // Stretches without length are passed over, so the last real direction is kept for facing.
        if (length > 1e-6) heading = stretch;
        const double left = length - travelled_;
        if (left <= budget + kArriveSlack) {
            // What is left can be slightly more than the budget, through the slack, or negative
            // when the target has moved closer; both clamps keep the budget from going below zero
            // or growing.
            budget = std::max(budget - std::max(left, 0.0), 0.0);
            transform().setPosition(routeTarget());
            ++passed;
            if (!arrive(nextRoute_)) break;
            continue;
        }
        travelled_ += budget;
        // Working from the start of the stretch each time keeps rounding errors from adding up.
        // The length can't be zero here, as more than the slack is left.
        transform().setPosition(segmentStart_ + stretch * static_cast<float>(travelled_ / length));
        break;
    }
    // An event fired in the loop may have destroyed the object.
    if (rotateToPath && !destroyed()) face(heading, dt);
}

void WaypointMover::steerAgent() {
    NavAgent* a = agent_.get();
    const int limit = 4 * routeLength() + 8;
    for (int passed = 0; state_ == State::Moving && passed <= limit; ++passed) {
        const glm::vec3 target = routeTarget();
        // Sent again if the point has moved or the agent was given another destination.
        if (!a->hasPath() || a->destination() != target) a->SetDestination(target);
        if (!a->isActiveAndEnabled()) return;  // a switched-off agent doesn't walk; wait for it
        // With a stopping distance of 0.5 a point counts as reached within 0.55.
        if (a->remainingDistance() > std::max(a->stoppingDistance, 0.0f) + kAgentArriveSlack) return;
        if (!arrive(nextRoute_)) return;
    }
}

void WaypointMover::face(const glm::vec3& direction, float dt) {
    Transform& t = transform();
    const glm::quat want = facingRotation(direction, t.rotation());
    // The turn per frame is speed times time: 180 degrees per second over 0.1 s gives 18 degrees.
    t.setRotation(turnSpeed > 0.0f ? turnTowards(t.rotation(), want, turnSpeed * std::max(dt, 0.0f)) : want);
}

// Resolves an authored event by name: target object, component type, component, operation,
// argument. A step that fails is logged and skips this event only, so the caller goes on with the
// next.
void WaypointMover::callEvent(const char* list, int index, const Handle<GameObject>& target,
                              const std::string& component, const std::string& operation,
                              const std::string& argument) {
    const std::string where = fmt::format("WaypointMover on '{}': {}[{}]", gameObject().path(), list, index);
    GameObject* go = target.get();
    if (!go) {
        warnOnce(where + ": the target object is missing; skipped");
        return;
    }
    const TypeInfo* type = component.empty() ? nullptr : TypeRegistry::instance().find(component);
    if (!type) {
        warnOnce(where + ": unknown component type \"" + component + "\"; skipped");
        return;
    }
    Component* c = go->GetComponent(*type);
    if (!c) {
        warnOnce(where + ": '" + go->path() + "' has no " + component + "; skipped");
        return;
    }
    const OpInfo* op = c->type() ? c->type()->findOp(operation) : nullptr;
    if (!op) {
        warnOnce(where + ": " + c->typeName() + " has no operation \"" + operation + "\"; skipped");
        return;
    }
    if (op->arg != ArgKind::None) {
        std::string error;
        // Parsed only to report a bad argument with its place; the call below gets the text
        // itself.
        if (!parseOpArg(op->arg, argument, error)) {
            warnOnce(where + ": " + c->typeName() + "." + operation + ": " + error + "; skipped");
            return;
        }
    }
    c->callOperation(operation, argument);
}

void WaypointMover::warnOnce(const std::string& message) {
    // The text is the key, so checks that run every frame log once, while a message with another
    // object or value in it is logged separately.
    if (warned_.insert(message).second) Log::warning(message);
}

HR_REGISTER_RECORD(WaypointEvent, [](auto& t) {
    t.field("point", &WaypointEvent::point);
    t.field("target", &WaypointEvent::target);
    t.field("component", &WaypointEvent::component);
    t.field("operation", &WaypointEvent::operation);
    t.field("argument", &WaypointEvent::argument);
});

HR_REGISTER_RECORD(PathEndEvent, [](auto& t) {
    t.field("target", &PathEndEvent::target);
    t.field("component", &PathEndEvent::component);
    t.field("operation", &PathEndEvent::operation);
    t.field("argument", &PathEndEvent::argument);
});

HR_REGISTER_TYPE(WaypointMover, [](auto& t) {
    t.field("path", &WaypointMover::path);
    t.field("speed", &WaypointMover::speed);
    t.field("loopMode", &WaypointMover::loopMode);
    t.field("startOnAwake", &WaypointMover::startOnAwake);
    t.field("moveToPath", &WaypointMover::moveToPath);
    t.field("rotateToPath", &WaypointMover::rotateToPath);
    t.field("turnSpeed", &WaypointMover::turnSpeed);
    t.field("useNavAgent", &WaypointMover::useNavAgent);
    t.field("pointEvents", &WaypointMover::pointEvents);
    t.field("endEvents", &WaypointMover::endEvents);
    // Operations registered here can be found by name in callEvent, so an end event of one mover
    // can start another.
    t.op("StartMove", &WaypointMover::StartMove);
    t.op("Pause", &WaypointMover::Pause);
    t.op("Resume", &WaypointMover::Resume);
    t.op("Stop", &WaypointMover::Stop);
});

}  // namespace packages
