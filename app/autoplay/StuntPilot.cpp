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
constexpr float kLongestStep = 3.0f;     // metres in one frame: more is a respawn, not a drive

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
    : world_(world), options_(options), presser_(world, &counter_), thumb_(world) {}

StuntPilot::~StuntPilot() { stop(); }

void StuntPilot::note(const std::string& text) {
    if (std::find(notes_.begin(), notes_.end(), text) == notes_.end()) notes_.push_back(text);
}

void StuntPilot::fail(const std::string& text) {
    stop();
    if (!failure_) failure_ = text;
    activity_ = text;
}

void StuntPilot::blocked(const std::string& what, const std::string& why) {
    const double now = world_.time().unscaledTime;
    if (blockedSince_ < 0) blockedSince_ = now;
    activity_ = "waiting to press " + what + ": " + why;
    if (now - blockedSince_ > options_.blockedLimit)
        fail(fmt::format("cannot press {} for {:.0f} s: {}", what, options_.blockedLimit, why));
}

void StuntPilot::stop() {
    thumb_.release();
    keys_.release();
}

void StuntPilot::levelOver(bool) {
    presser_.release();
    stop();
}

std::string StuntPilot::progressMark() const {
    const GameObject* mover = shown(car_) ? car_.get() : walker_.get();
    const glm::vec3 p = mover ? mover->transform().position() : glm::vec3(0.0f);
    return fmt::format("{} {} {:.0f} {:.0f} {:.0f}", activity_.substr(0, activity_.find(" (")), next_, p.x, p.y, p.z);
}

// Metres walked and driven under the pilot's keys and thumb since the last
// frame (a respawn's jump back is not driven).
void StuntPilot::countDistances(StuntGameManager* stunt) {
    GameObject* robot = stunt && shown(stunt->robot) ? stunt->robot.get() : nullptr;
    GameObject* car = stunt && !robot && shown(stunt->mainCar) ? stunt->mainCar.get() : nullptr;
    if (robot && lastRobot_.get() == robot && (thumb_.down() || keys_.holdingAny())) {
        const float step = glm::length(flat(robot->transform().position() - robotWas_));
        if (step < kLongestStep) counter_.walked += step;
    }
    if (car && lastCar_.get() == car && keys_.holdingAny()) {
        // Over the jumps too: the flight is part of the drive.
        const float step = glm::length(car->transform().position() - carWas_);
        if (step < kLongestStep) counter_.driven += step;
    }
    lastRobot_ = robot;
    lastCar_ = car;
    if (robot) robotWas_ = robot->transform().position();
    if (car) carWas_ = car->transform().position();
}

// An ad over the game is closed by its Close, pressed where the ad draws it.
bool StuntPilot::closeAd() {
    auto& network = world_.system<packages::AdNetwork>();
    const auto ad = network.showing();
    if (!ad) return false;
    stop();
    activity_ = "waiting to close " + (ad->label.empty() ? std::string("an ad") : ad->label);
    const double now = world_.time().unscaledTime;
    if (ad->closePending || now < nextPress_) return true;
    if (pressAdClose(world_)) {
        ++counter_.presses;
        activity_ = "closed " + (ad->label.empty() ? std::string("an ad") : ad->label);
    }
    nextPress_ = now + options_.reaction;
    return true;
}

void StuntPilot::beforeFrame() {
    if (failure_) return;
    StuntGameManager* stunt = StuntGameManager::instance.get();
    countDistances(stunt);
    if (closeAd()) return;
    if (!stunt) {
        activity_ = "waiting for the stunt level controller";
        return;
    }
    if (auto* goal = stunt->endPoint ? stunt->endPoint->GetComponent<game::EndPointCheck>() : nullptr;
        goal && goal->reached()) {
        stop();
        activity_ = "parked at the goal";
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
    stop();
    activity_ = shown(stunt->diving) || shown(stunt->landing) ? "watching the diving opening"
                                                               : "waiting for the robot or the car";
}

// The robot walks with the on-foot stick toward the stunt start, or on the
// pick-a-car levels to the zone of the chosen car.
void StuntPilot::walk(StuntGameManager& stunt, GameObject& robot) {
    walker_ = &robot;
    GameObject* target = world_.findWithTag("DrivingCar");
    if (!target) target = world_.findWithTag("start_stunt");
    if (!target) {
        stop();
        activity_ = "waiting: no stunt start or car to walk to";
        return;
    }
    const std::string what = target->name();
    const glm::vec3 d = target->transform().position() - robot.transform().position();
    if (glm::length(flat(d)) < 0.05f) {
        stop();
        activity_ = "standing on " + what;
        return;
    }
    const glm::vec2 push = pushToward(robot, d);
    // A thumb on the stick where a finger can take it; else the keys, which
    // move the stick while no finger is on it.
    std::string why;
    packages::VirtualJoystick* stick = onFootStick(stunt);
    if (stick && thumb_.push(*stick, push, why)) {
        keys_.release();
        blockedSince_ = -1;
        activity_ = "walking to " + what;
        return;
    }
    thumb_.release();
    if (stick && !stick->keyboard) {
        keys_.release();
        blocked("the stick to walk to " + what,
                why + ", and it does not follow the keys; the robot is " + where(robot));
        return;
    }
    blockedSince_ = -1;
    note(stick ? "walked with the keys where a finger could not take the stick: " + why
               : "walked with the keys: the robot's controls have no stick");
    keys_.walk(push);
    activity_ = "walking to " + what + " with the keys";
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

void StuntPilot::drive(StuntGameManager& stunt, GameObject& car) {
    if (!car_ || car_.get() != &car) {
        stop();
        car_ = &car;
        route_ = stunt.lvl ? courseRoute(*stunt.lvl) : std::vector<RoutePoint>{};
        next_ = 1;
        bestAt_ = world_.time().unscaledTime;
        if (route_.size() < 2) note("the course has no route to follow; driving straight on");
    }
    auto* controller = car.GetComponent<packages::VehicleController>();
    if (!controller) {
        fail("cannot drive: the car " + car.path() + " has no VehicleController");
        return;
    }
    const double now = world_.time().unscaledTime;
    const engine::Transform& t = car.transform();
    const glm::vec3 pos = t.position();
    const float speed = controller->forwardSpeed();

    if (route_.size() < 2) {
        keys_.drive({.throttle = 1.0f});
        activity_ = "driving straight on";
        return;
    }
    // Passing points: near enough, or beyond the point along its segment.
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
    const RoutePoint& goal = route_[next_];

    // Trouble: on its roof or side, fallen below the route, or stuck.
    if (t.up().y < 0.35f) {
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
    std::string trouble;
    if (upsideSince_ >= 0 && now - upsideSince_ > kUpsideAfter)
        trouble = "the car lay on its side";
    else if (pos.y < routeY - kOffRoute)
        trouble = "the car went off the deck";
    else if (now - bestAt_ > kStuckAfter)
        trouble = "the car got stuck";
    if (!trouble.empty()) {
        respawn(stunt, car, trouble);
        return;
    }

    // Steering: toward the route a little ahead of the car's place along it,
    // which also brings a car beside the line back onto it.
    const float lookAhead = std::clamp(std::fabs(speed) * 0.45f, 5.0f, 12.0f);
    glm::vec2 aim = flat(goal.at);
    {
        float left = lookAhead;
        const glm::vec2 a = flat(route_[next_ - 1].at), seg = flat(goal.at) - a;
        const float len2 = glm::dot(seg, seg);
        glm::vec2 from = len2 > 1e-4f ? a + seg * std::clamp(glm::dot(flat(pos) - a, seg) / len2, 0.0f, 1.0f)
                                      : flat(pos);
        for (std::size_t i = next_; i < route_.size(); ++i) {
            const glm::vec2 to = flat(route_[i].at);
            const float d = glm::length(to - from);
            if (d >= left || i + 1 == route_.size()) {
                aim = d > 1e-3f ? from + (to - from) * std::min(1.0f, left / d) : to;
                break;
            }
            left -= d;
            from = to;
        }
    }
    glm::vec2 heading = flat(t.forward());
    heading = glm::length(heading) > 1e-3f ? glm::normalize(heading) : glm::vec2(0, 1);
    const glm::vec2 toAim = aim - flat(pos);
    const float error = glm::length(toAim) > 1e-3f ? signedAngle(heading, glm::normalize(toAim)) : 0.0f;
    // The front wheels turn only while A or D is held and straighten when
    // both are let go, so a part turn is a key tapped while the wheels point
    // less far than wished, as a player taps through a gentle bend.
    const float want = error * kSteerGain;
    const float wheels = controller->steeringAngle();
    float steer = 0.0f;
    if (want > kSteerDeadZone && wheels < want)
        steer = 1.0f;
    else if (want < -kSteerDeadZone && wheels > want)
        steer = -1.0f;

    // Speed: the slowest that any point ahead asks for, given room to brake.
    float target = goal.speed;
    float ahead = glm::distance(pos, goal.at);
    for (std::size_t i = next_; i < route_.size() && ahead < 90.0f; ++i) {
        if (i > next_) ahead += glm::distance(route_[i - 1].at, route_[i].at);
        target = std::min(target, std::sqrt(route_[i].speed * route_[i].speed + 2.0f * kBrakeDecel * ahead));
    }
    if (next_ > 0) target = std::min(target, std::max(route_[next_ - 1].speed, goal.speed));
    packages::VehicleInput in;
    in.steer = steer;
    if (speed < target - 0.5f)
        in.throttle = std::clamp((target - speed) * 0.4f, 0.25f, 1.0f);
    else if (speed > target + 1.5f && speed > 2.0f)
        in.brake = std::clamp((speed - target) * 0.25f, 0.1f, 1.0f);
    keys_.drive(in);
    activity_ = fmt::format("driving to route point {} of {} ({:.0f} km/h)", next_, route_.size() - 1, speed * 3.6f);
}

}  // namespace app
