#include "app/autoplay/StuntPilot.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/stunt/EndPointCheck.h"
#include "game/stunt/StuntGameManager.h"
#include "packages/adsdk/AdNetwork.h"
#include "packages/character/OrbitCamera.h"
#include "packages/character/ThirdPersonController.h"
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

bool shown(const engine::Handle<GameObject>& h) { return h && h->activeInHierarchy(); }

glm::vec2 flat(const glm::vec3& v) { return {v.x, v.z}; }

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

StuntPilot::StuntPilot(engine::World& world) : world_(world), presser_(world, &counter_) {}

StuntPilot::~StuntPilot() { stop(); }

void StuntPilot::note(const std::string& text) {
    if (std::find(notes_.begin(), notes_.end(), text) == notes_.end()) notes_.push_back(text);
}

void StuntPilot::stop() {
    if (auto* w = walker_ ? walker_->GetComponent<packages::ThirdPersonController>() : nullptr) w->clearInput();
    if (auto* c = car_ ? car_->GetComponent<packages::VehicleController>() : nullptr) c->clearInput();
}

void StuntPilot::levelOver(bool) { stop(); }

std::string StuntPilot::progressMark() const {
    const GameObject* mover = shown(car_) ? car_.get() : walker_.get();
    const glm::vec3 p = mover ? mover->transform().position() : glm::vec3(0.0f);
    return fmt::format("{} {} {:.0f} {:.0f} {:.0f}", activity_.substr(0, activity_.find(" (")), next_, p.x, p.y, p.z);
}

void StuntPilot::beforeFrame() {
    auto& network = world_.system<packages::AdNetwork>();
    if (const auto ad = network.showing()) {
        if (!ad->closePending) network.closeShowing(false);
        activity_ = "closing an ad";
        return;
    }
    StuntGameManager* stunt = StuntGameManager::instance.get();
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
        drive(*stunt, *car);
        return;
    }
    if (GameObject* robot = stunt->robot.get(); robot && robot->activeInHierarchy()) {
        walk(*stunt, *robot);
        return;
    }
    activity_ = shown(stunt->diving) || shown(stunt->landing) ? "watching the diving opening"
                                                               : "waiting for the robot or the car";
}

// The robot walks with the on-foot stick toward the stunt start, or on the
// pick-a-car levels to the zone of the chosen car.
void StuntPilot::walk(StuntGameManager& stunt, GameObject& robot) {
    walker_ = &robot;
    auto* legs = robot.GetComponent<packages::ThirdPersonController>();
    if (!legs) {
        activity_ = "the robot cannot walk (no ThirdPersonController)";
        return;
    }
    GameObject* target = world_.findWithTag("DrivingCar");
    if (!target) target = world_.findWithTag("start_stunt");
    if (!target) {
        legs->setMoveInput(glm::vec2(0.0f));
        activity_ = "waiting: no stunt start or car to walk to";
        return;
    }
    activity_ = "walking to " + target->name();
    const glm::vec3 d = target->transform().position() - robot.transform().position();
    // The stick pushes relative to the camera's heading.
    glm::vec3 ahead(0.0f, 0.0f, 1.0f);
    for (auto* orbit : world_.findObjectsOfType<packages::OrbitCamera>())
        if (orbit->target.get() == &robot) ahead = orbit->transform().forward();
    ahead.y = 0.0f;
    ahead = glm::length(ahead) > 1e-3f ? glm::normalize(ahead) : glm::vec3(0, 0, 1);
    const glm::vec3 right = glm::cross(glm::vec3(0.0f, 1.0f, 0.0f), ahead);
    glm::vec3 way(d.x, 0.0f, d.z);
    if (glm::length(way) < 0.05f) {
        legs->setMoveInput(glm::vec2(0.0f));
        return;
    }
    way = glm::normalize(way);
    legs->setMoveInput({glm::dot(way, right), glm::dot(way, ahead)});
}

bool StuntPilot::respawn(StuntGameManager& stunt, const std::string& why) {
    const double now = world_.time().unscaledTime;
    if (now < nextPress_) return true;
    if (respawns_ >= kMostRespawns) {
        activity_ = "gave up after " + std::to_string(respawns_) + " respawns (" + why + ")";
        return false;
    }
    GameObject* button = nullptr;
    for (const auto& group : stunt.otherBts)
        if (GameObject* g = group.get())
            for (engine::Transform* child : g->transform().children())
                if (child->gameObject().name() == "RespawnButton") button = &child->gameObject();
    std::string result;
    if (!button || !button->activeInHierarchy() || !presser_.tap(*button, result)) {
        note("the RESPAWN button could not be pressed" + (result.empty() ? std::string() : ": " + result));
        return false;
    }
    if (!result.empty()) note("RESPAWN: " + result);
    ++respawns_;
    note(fmt::format("respawned: {}", why));
    nextPress_ = now + 1.0;
    bestAt_ = now;
    bestDistance_ = 1e9f;
    upsideSince_ = -1;
    // Back to the route point nearest the respawn place.
    if (GameObject* car = stunt.mainCar.get()) {
        const glm::vec3 p = car->transform().position();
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
        if (auto* c = car->GetComponent<packages::VehicleController>()) c->setInput({});
    }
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
    if (!controller) return;
    const double now = world_.time().unscaledTime;
    const engine::Transform& t = car.transform();
    const glm::vec3 pos = t.position();
    const float speed = controller->forwardSpeed();

    if (route_.size() < 2) {
        controller->setInput({.throttle = 1.0f});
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
        if (!respawn(stunt, trouble)) controller->setInput({});
        return;
    }

    // Steering: toward a point a little ahead on the route.
    const float lookAhead = std::clamp(std::fabs(speed) * 0.45f, 5.0f, 12.0f);
    glm::vec2 aim = flat(goal.at);
    {
        float left = lookAhead;
        glm::vec2 from = flat(pos);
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
    const float steer = std::clamp(error / 22.0f, -1.0f, 1.0f);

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
    controller->setInput(in);
    activity_ = fmt::format("driving to route point {} of {} ({:.0f} km/h)", next_, route_.size() - 1, speed * 3.6f);
}

}  // namespace app
