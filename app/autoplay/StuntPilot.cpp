#include "app/autoplay/StuntPilot.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "app/render/Overlays.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/stunt/EndPointCheck.h"
#include "game/stunt/StuntGameManager.h"
#include "packages/adsdk/AdNetwork.h"
#include "packages/character/OrbitCamera.h"
#include "packages/character/ThirdPersonController.h"
#include "packages/touch/VirtualJoystick.h"
#include "packages/vehicle/VehicleController.h"
#include "packages/vehicle/VehicleRegistry.h"

namespace app {

using engine::GameObject;
using game::StuntGameManager;

namespace {

constexpr float kBrakeDecel = 7.0f;      // m/s² a careful driver plans to brake with
constexpr float kPassRadius = 3.5f;      // a point this near counts as passed
constexpr double kStuckAfter = 5.0;      // seconds without coming nearer the next point
constexpr double kUpsideAfter = 1.5;     // seconds on its side or roof
constexpr float kOffRoute = 6.0f;        // metres below the route: falling off
constexpr int kMostRespawns = 12;
constexpr float kSteerDeadZone = 0.5f;   // degrees of wished wheel angle taken as straight on
// Degrees of wheel angle wished per degree the aim lies off the car's heading
// (from 0.6 to 0.9 every course is driven without a respawn).
constexpr float kSteerGain = 0.75f;

bool shown(const engine::Handle<GameObject>& h) { return h && h->activeInHierarchy(); }

glm::vec2 flat(const glm::vec3& v) { return {v.x, v.z}; }

std::string where(const GameObject& mover) {
    const glm::vec3 p = mover.transform().position();
    return fmt::format("at ({:.1f}, {:.1f}, {:.1f})", p.x, p.y, p.z);
}


// The on-foot stick of the robot's controls.
packages::VirtualJoystick* onFootStick(const StuntGameManager& stunt) {
    for (const auto& group : stunt.roboControlles)
        if (GameObject* g = group.get())
            if (auto* stick = g->GetComponentInChildren<packages::VirtualJoystick>(true)) return stick;
    return nullptr;
}

float signedAngle(const glm::vec2& from, const glm::vec2& to) {
    const float cross = from.x * to.y - from.y * to.x;
    const float dot = glm::dot(from, to);
    // Positive to the right of a car facing +Z (+X is right).
    return -glm::degrees(std::atan2(cross, dot));
}

}  // namespace

std::vector<RoutePoint> courseRoute(const GameObject& course) {
    std::vector<RoutePoint> out;
    const engine::Transform* route = nullptr;
    for (engine::Transform* child : course.transform().children())
        if (child->gameObject().name() == "Route") route = child;
    if (!route) return out;
    for (engine::Transform* point : route->children()) {
        const std::string& name = point->gameObject().name();
        const auto at = name.find('@');
        RoutePoint p;
        p.at = point->position();
        if (at != std::string::npos) {
            float speed = 0;
            const char* first = name.data() + at + 1;
            auto [end, ec] = std::from_chars(first, name.data() + name.size(), speed);
            if (ec == std::errc() && speed > 0) p.speed = speed;
        }
        out.push_back(p);
    }
    return out;
}

StuntPilot::StuntPilot(engine::World& world, Options options)
    : PlayerPilot(world, "waiting for the stunt level to start"), options_(options) {}

void StuntPilot::fail(const std::string& text) {
    stopMovers();
    if (!report_.failure) report_.failure = text;
    report_.activity = text;
}

void StuntPilot::blocked(const std::string& what, const std::string& why) {
    const double now = world_.time().unscaledTime;
    if (blockedSince_ < 0) blockedSince_ = now;
    report_.activity = "waiting to press " + what + ": " + why;
    if (now - blockedSince_ > options_.blockedLimit)
        fail(fmt::format("cannot press {} for {:.0f} s: {}", what, options_.blockedLimit, why));
}

void StuntPilot::levelOver(bool) {
    presser_.release();
    stopMovers();
}

std::string StuntPilot::progressMark() const {
    const GameObject* mover = shown(car_) ? car_.get() : walker_.get();
    const glm::vec3 p = mover ? mover->transform().position() : glm::vec3(0.0f);
    return fmt::format("{} {} {:.0f} {:.0f} {:.0f}", report_.activity.substr(0, report_.activity.find(" (")), next_, p.x, p.y, p.z);
}

void StuntPilot::beforeFrame() {
    if (report_.failure) return;
    StuntGameManager* stunt = StuntGameManager::instance.get();
    // Over the jumps too: the flight is part of the drive.
    GameObject* walking = stunt && shown(stunt->robot) ? stunt->robot.get() : nullptr;
    countMetres(walking, stunt && !walking && shown(stunt->mainCar) ? stunt->mainCar.get() : nullptr, false);
    if (closeAd(nextPress_, options_.reaction)) return;
    if (!stunt) {
        report_.activity = "waiting for the stunt level controller";
        return;
    }
    if (auto* goal = stunt->endPoint ? stunt->endPoint->GetComponent<game::EndPointCheck>() : nullptr;
        goal && goal->reached()) {
        stopMovers();
        report_.activity = "parked at the goal";
        return;
    }
    GameObject* car = stunt->mainCar.get();
    const bool onFoot = shown(stunt->robot);
    if (car && !onFoot && car->activeInHierarchy() && packages::VehicleRegistry::playerVehicle() ==
                                               car->GetComponent<packages::VehicleController>()) {
        thumb_.release();
        drive(*stunt, *car);
        return;
    }
    if (GameObject* robot = stunt->robot.get(); robot && robot->activeInHierarchy()) {
        walk(*stunt, *robot);
        return;
    }
    stopMovers();
    report_.activity = shown(stunt->diving) || shown(stunt->landing) ? "watching the diving opening"
                                                               : "waiting for the robot or the car";
}

// The robot walks with the on-foot stick toward the stunt start, or on the
// pick-a-car levels to the zone of the chosen car.
void StuntPilot::walk(StuntGameManager& stunt, GameObject& robot) {
    walker_ = &robot;
    GameObject* target = world_.findWithTag("DrivingCar");
    if (!target) target = world_.findWithTag("start_stunt");
    if (!target) {
        stopMovers();
        report_.activity = "waiting: no stunt start or car to walk to";
        return;
    }
    const std::string what = target->name();
    const glm::vec3 d = target->transform().position() - robot.transform().position();
    if (glm::length(flat(d)) < 0.05f) {
        stopMovers();
        report_.activity = "standing on " + what;
        return;
    }
    const glm::vec2 push = pushToward(robot, d);
    // A thumb on the stick where a finger can take it; else the keys, which
    // move the stick while no finger is on it.
    std::string why;
    packages::VirtualJoystick* stick = onFootStick(stunt);
    switch (walkWith(stick, push, why)) {
        case Walked::Thumb:
            blockedSince_ = -1;
            report_.activity = "walking to " + what;
            break;
        case Walked::Blocked:
            keys_.release();
            blocked("the stick to walk to " + what,
                    why + ", and it does not follow the keys; the robot is " + where(robot));
            break;
        case Walked::Keys:
            blockedSince_ = -1;
            note(stick ? "walked with the keys where a finger could not take the stick: " + why
                       : "walked with the keys: the robot's controls have no stick");
            report_.activity = "walking to " + what + " with the keys";
            break;
    }
}

bool StuntPilot::respawn(StuntGameManager& stunt, GameObject& car, const std::string& why) {
    keys_.release();
    const double now = world_.time().unscaledTime;
    if (now < nextPress_) return true;
    if (respawns_ >= kMostRespawns) {
        fail(fmt::format("cannot drive the course: gave up after {} respawns ({}), the car {}, route point {} of {}",
                         respawns_, why, where(car), next_, route_.size() - 1));
        return false;
    }
    GameObject* button = nullptr;
    for (const auto& group : stunt.otherBts)
        if (GameObject* g = group.get())
            for (engine::Transform* child : g->transform().children())
                if (child->gameObject().name() == "RespawnButton") button = &child->gameObject();
    std::string result;
    if (!button || !button->activeInHierarchy()) {
        blocked("RESPAWN (" + why + ")", "it is not shown; the car is " + where(car));
        return false;
    }
    if (!presser_.tap(*button, result)) {
        blocked("RESPAWN (" + why + ")", result + "; the car is " + where(car));
        return false;
    }
    blockedSince_ = -1;
    if (!result.empty()) note("RESPAWN: " + result);
    ++respawns_;
    note(fmt::format("respawned near route point {}: {}", next_, why));
    nextPress_ = now + 1.0;
    bestAt_ = now;
    bestDistance_ = 1e9f;
    upsideSince_ = -1;
    // Back to the route point nearest the respawn place.
    const glm::vec3 p = car.transform().position();
    std::size_t best = next_;
    float bestD = 1e9f;
    for (std::size_t i = 1; i < route_.size(); ++i) {
        const float d = glm::distance(route_[i].at, p);
        if (d < bestD && i <= next_ + 1) {
            bestD = d;
            best = i;
        }
    }
    next_ = std::min(best + 1, route_.size() - 1);
    return true;
}

// Drives the course with the keys: on past the route points passed, back
// onto the route when in trouble, else toward the route ahead at the speed
// the points ahead ask for.
void StuntPilot::drive(StuntGameManager& stunt, GameObject& car) {
    if (!car_ || car_.get() != &car) startCourse(stunt, car);
    auto* controller = car.GetComponent<packages::VehicleController>();
    if (!controller) {
        fail("cannot drive: the car " + car.path() + " has no VehicleController");
        return;
    }
    if (route_.size() < 2) {
        keys_.drive({.throttle = 1.0f});
        report_.activity = "driving straight on";
        return;
    }
    const double now = world_.time().unscaledTime;
    const engine::Transform& t = car.transform();
    const glm::vec3 pos = t.position();
    const float speed = controller->forwardSpeed();
    passPoints(pos, now);
    if (const std::string why = trouble(t, now); !why.empty()) {
        respawn(stunt, car, why);
        return;
    }
    packages::VehicleInput in;
    in.steer = steerKey(*controller, t, aimAhead(pos, speed));
    const float target = speedWanted(pos);
    if (speed < target - 0.5f)
        in.throttle = std::clamp((target - speed) * 0.4f, 0.25f, 1.0f);
    else if (speed > target + 1.5f && speed > 2.0f)
        in.brake = std::clamp((speed - target) * 0.25f, 0.1f, 1.0f);
    keys_.drive(in);
    report_.activity = fmt::format("driving to route point {} of {} ({:.0f} km/h)", next_, route_.size() - 1, speed * 3.6f);
}

void StuntPilot::startCourse(StuntGameManager& stunt, GameObject& car) {
    stopMovers();
    car_ = &car;
    route_ = stunt.lvl ? courseRoute(*stunt.lvl) : std::vector<RoutePoint>{};
    next_ = 1;
    bestAt_ = world_.time().unscaledTime;
    if (route_.size() < 2) note("the course has no route to follow; driving straight on");
}

// A point is passed when the car is near enough, or beyond it along its segment.
void StuntPilot::passPoints(const glm::vec3& pos, double now) {
    while (next_ < route_.size()) {
        const glm::vec3 a = route_[next_ - 1].at, b = route_[next_].at;
        const glm::vec2 seg = flat(b - a);
        const float len2 = glm::dot(seg, seg);
        const float along = len2 > 1e-4f ? glm::dot(flat(pos - a), seg) / len2 : 1.0f;
        if (glm::distance(pos, b) < kPassRadius || (along > 1.0f && std::fabs(pos.y - b.y) < 4.0f)) {
            ++next_;
            bestDistance_ = 1e9f;
            bestAt_ = now;
        } else {
            break;
        }
    }
    if (next_ >= route_.size()) next_ = route_.size() - 1;
}

// Trouble: on its roof or side, fallen below the route, or stuck.
std::string StuntPilot::trouble(const engine::Transform& car, double now) {
    const glm::vec3 pos = car.position();
    const RoutePoint& goal = route_[next_];
    if (car.up().y < 0.35f) {
        if (upsideSince_ < 0) upsideSince_ = now;
    } else {
        upsideSince_ = -1;
    }
    const float distance = glm::distance(pos, goal.at);
    if (distance < bestDistance_ - 0.5f) {
        bestDistance_ = distance;
        bestAt_ = now;
    }
    const float routeY = std::min(route_[next_ - 1].at.y, goal.at.y);
    if (upsideSince_ >= 0 && now - upsideSince_ > kUpsideAfter) return "the car lay on its side";
    if (pos.y < routeY - kOffRoute) return "the car went off the deck";
    if (now - bestAt_ > kStuckAfter) return "the car got stuck";
    return {};
}

// Toward the route a little ahead of the car's place along it, which also
// brings a car beside the line back onto it.
glm::vec2 StuntPilot::aimAhead(const glm::vec3& pos, float speed) const {
    const RoutePoint& goal = route_[next_];
    float left = std::clamp(std::fabs(speed) * 0.45f, 5.0f, 12.0f);
    const glm::vec2 a = flat(route_[next_ - 1].at), seg = flat(goal.at) - a;
    const float len2 = glm::dot(seg, seg);
    glm::vec2 from = len2 > 1e-4f ? a + seg * std::clamp(glm::dot(flat(pos) - a, seg) / len2, 0.0f, 1.0f)
                                  : flat(pos);
    for (std::size_t i = next_; i < route_.size(); ++i) {
        const glm::vec2 to = flat(route_[i].at);
        const float d = glm::length(to - from);
        if (d >= left || i + 1 == route_.size()) return d > 1e-3f ? from + (to - from) * std::min(1.0f, left / d) : to;
        left -= d;
        from = to;
    }
    return flat(goal.at);
}

// The front wheels turn only while A or D is held and straighten when both
// are let go, so a part turn is a key tapped while the wheels point less far
// than wished, as a player taps through a gentle bend.
float StuntPilot::steerKey(const packages::VehicleController& controller, const engine::Transform& car,
                           const glm::vec2& aim) const {
    glm::vec2 heading = flat(car.forward());
    heading = glm::length(heading) > 1e-3f ? glm::normalize(heading) : glm::vec2(0, 1);
    const glm::vec2 toAim = aim - flat(car.position());
    const float error = glm::length(toAim) > 1e-3f ? signedAngle(heading, glm::normalize(toAim)) : 0.0f;
    const float want = error * kSteerGain;
    const float wheels = controller.steeringAngle();
    if (want > kSteerDeadZone && wheels < want) return 1.0f;
    if (want < -kSteerDeadZone && wheels > want) return -1.0f;
    return 0.0f;
}

// The slowest that any point ahead asks for, given room to brake.
float StuntPilot::speedWanted(const glm::vec3& pos) const {
    const RoutePoint& goal = route_[next_];
    float target = goal.speed;
    float ahead = glm::distance(pos, goal.at);
    for (std::size_t i = next_; i < route_.size() && ahead < 90.0f; ++i) {
        if (i > next_) ahead += glm::distance(route_[i - 1].at, route_[i].at);
        target = std::min(target, std::sqrt(route_[i].speed * route_[i].speed + 2.0f * kBrakeDecel * ahead));
    }
    if (next_ > 0) target = std::min(target, std::max(route_[next_ - 1].speed, goal.speed));
    return target;
}

}  // namespace app
