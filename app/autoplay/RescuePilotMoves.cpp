// The pilot's way to the zones: the robot walks (or is put down by its zone)
// and the ambulance is driven along the roads (or put down by its zone).
#include "app/autoplay/RescuePilot.h"

#include "app/autoplay/ZoneApproach.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "game/rescue/AmbulanceLevels.h"
#include "game/rescue/GameManager.h"
#include "game/rescue/WorkingCheck.h"
#include "packages/character/OrbitCamera.h"
#include "packages/character/ThirdPersonController.h"
#include "packages/touch/VirtualJoystick.h"
#include "packages/vehicle/VehicleController.h"

#include <algorithm>
#include <cmath>

namespace app {

using game::GameManager;
using engine::GameObject;
using engine::Handle;

namespace {

// Headless, the robot is put down when the zone is further than this.
constexpr float kWalkHeadless = 3.5f;
// The robot counts as in a zone this close to its middle.
constexpr float kInZone = 0.35f;
// Walking or driving that has brought nothing for this long is helped by a placement.
constexpr double kStillLimit = 3.0;
// After a placement the zone should be entered within this long, else the next placement goes right into it.
constexpr double kEnterLimit = 6.0;

glm::vec2 planar(const glm::vec3& v) { return {v.x, v.z}; }

float planarDistance(const GameObject& a, const GameObject& b) {
    return glm::length(planar(a.transform().position()) - planar(b.transform().position()));
}

// The on-foot controls let the robot walk: the canvas is up and its joystick
// takes input.
bool robotControlsOn(const GameManager& gm, std::string& why) {
    GameObject* canvas = gm.PlayerCanvas.get();
    if (!canvas) return true;  // nothing authored to stop it
    if (!canvas->activeInHierarchy()) {
        why = "the on-foot controls are hidden";
        return false;
    }
    if (auto* stick = canvas->GetComponentInChildren<packages::VirtualJoystick>(); stick && !stick->inputEnabled()) {
        why = "the joystick is switched off";
        return false;
    }
    return true;
}

// The push (x right, y ahead) that moves the robot toward `direction` as the
// character controller reads it: relative to its camera's heading.
glm::vec2 pushToward(GameObject& robot, const glm::vec3& direction) {
    auto* walker = robot.GetComponent<packages::ThirdPersonController>();
    const engine::Transform* heading = nullptr;
    if (walker && walker->cameraReference) heading = &walker->cameraReference->transform();
    if (!heading)
        for (auto* orbit : robot.world().findObjectsOfType<packages::OrbitCamera>())
            if (orbit->target.get() == &robot) heading = &orbit->transform();
    glm::vec3 forward(0.0f, 0.0f, 1.0f);
    if (heading) {
        glm::vec3 f = heading->forward();
        f.y = 0.0f;
        if (glm::length(f) > 1e-3f) forward = glm::normalize(f);
    }
    const glm::vec3 right = glm::cross(glm::vec3(0.0f, 1.0f, 0.0f), forward);
    glm::vec3 d(direction.x, 0.0f, direction.z);
    if (glm::length(d) < 1e-5f) return glm::vec2(0.0f);
    d = glm::normalize(d);
    return {glm::dot(d, right), glm::dot(d, forward)};
}

// The level's route markers toward `zone` (to the accident, or to the
// hospital), as waypoints from where the car is on, ending in the zone.
// Empty when the level has none.
std::vector<glm::vec2> markerRoute(GameManager& gm, const GameObject& zone, const glm::vec2& car) {
    game::AmbulanceLevels* entry = gm.level();
    if (!entry) return {};
    GameObject* markers = (zone.CompareTag("PickCollider") ? entry->WayToPick : entry->WaytoDrop).get();
    if (!markers) return {};
    std::vector<glm::vec2> points;
    for (const engine::Transform* child : markers->transform().children()) points.push_back(planar(child->position()));
    if (points.empty()) return {};
    if (glm::length(points.back() - car) < glm::length(points.front() - car)) std::reverse(points.begin(), points.end());
    // From the marker nearest the car, or the one after it when the car is past it.
    std::size_t nearest = 0;
    for (std::size_t i = 1; i < points.size(); ++i)
        if (glm::length(points[i] - car) < glm::length(points[nearest] - car)) nearest = i;
    if (nearest + 1 < points.size() &&
        glm::length(points[nearest + 1] - car) < glm::length(points[nearest + 1] - points[nearest]))
        ++nearest;
    points.erase(points.begin(), points.begin() + static_cast<std::ptrdiff_t>(nearest));
    points.push_back(planar(zone.transform().position()));
    return points;
}

std::string zoneName(const GameObject& zone) {
    if (zone.CompareTag("WorkingCollider")) return "the working zone";
    if (zone.CompareTag("VlcCollider")) return "the placing zone";
    if (zone.CompareTag("DropCollider")) return "the hospital zone";
    if (zone.CompareTag("PickCollider")) return "the accident zone";
    return zone.name();
}

}  // namespace

void RescuePilot::stopMovers() {
    if (GameObject* go = moved_.get()) {
        if (auto* walker = go->GetComponent<packages::ThirdPersonController>()) walker->clearInput();
        if (auto* car = go->GetComponent<packages::VehicleController>()) car->clearInput();
    }
    moved_.reset();
}

void RescuePilot::levelOver(bool completed) {
    presser_.release();
    if (!approaching_) return;
    if (!completed) mover_ = Mover::None;  // not reached: not counted
    endApproach();
}

void RescuePilot::endApproach() {
    if (mover_ == Mover::Car) {
        if (placements_ > 0)
            ++zonesPlaced_;
        else if (steered_)
            ++zonesDriven_;
    }
    stopMovers();
    approaching_ = false;
    target_.reset();
    mover_ = Mover::None;
    placements_ = 0;
    steering_ = steered_ = false;
    lastPlaced_ = -1;
}

bool RescuePilot::move(GameManager& gm) {
    GameObject* robot = gm.Player.get();
    GameObject* car = gm.Ambulance.get();
    GameObject* zone = nullptr;
    Mover mover = Mover::None;
    if (robot && robot->activeInHierarchy()) {
        mover = Mover::Robot;
        zone = world_.findWithTag("VlcCollider");
        if (!zone)
            if (GameObject* wz = world_.findWithTag("WorkingCollider")) {
                auto* check = wz->GetComponent<game::WorkingCheck>();
                if (!check || !check->once) zone = wz;
            }
        if (!zone) zone = world_.findWithTag("DropCollider");
    } else if (car && car->activeInHierarchy()) {
        mover = Mover::Car;
        zone = world_.findWithTag("PickCollider");
        if (!zone) zone = world_.findWithTag("DropCollider");
    }

    // A zone reached (removed, used), another one, or the placing zone moved on.
    const bool moved = zone && glm::length(zone->transform().position() - targetAt_) > 0.5f;
    if (approaching_ && (!zone || zone != target_.get() || mover != mover_ || moved)) endApproach();
    if (!zone) {
        activity_ = mover == Mover::None ? "neither the robot nor an ambulance is in play" : "no button shown";
        return false;
    }
    if (!approaching_) {
        approaching_ = true;
        target_ = zone;
        targetAt_ = zone->transform().position();
        mover_ = mover;
        approachStarted_ = stillSince_ = world_.time().unscaledTime;
        bestDistance_ = planarDistance(mover == Mover::Robot ? *robot : *car, *zone);
    }
    if (mover == Mover::Robot)
        walkTo(gm, *robot, *zone, zoneName(*zone));
    else
        driveTo(gm, *car, *zone, zoneName(*zone));
    return true;
}

void RescuePilot::walkTo(GameManager& gm, GameObject& robot, GameObject& zone, const std::string& what) {
    const double now = world_.time().unscaledTime;
    std::string why;
    if (!robotControlsOn(gm, why)) {
        stopMovers();
        activity_ = "waiting to walk to " + what + ": " + why;
        return;
    }
    auto* walker = robot.GetComponent<packages::ThirdPersonController>();
    moved_ = &robot;
    const glm::vec3 at = robot.transform().position();
    const glm::vec3 to = zone.transform().position();
    const float distance = planarDistance(robot, zone);
    activity_ = "robot not reaching " + what;
    if (distance < kInZone) {
        if (walker) walker->setMoveInput(glm::vec2(0.0f));
        activity_ = "robot in " + what + ", nothing happens";
        return;
    }
    // Coming no nearer (stuck on something, or held in a used zone) counts as stuck.
    if (distance < bestDistance_ - 0.3f) {
        bestDistance_ = distance;
        stillSince_ = now;
    }
    const bool first = placements_ == 0 && (!walker || (options_.headless && distance > kWalkHeadless));
    const bool stuck = now - stillSince_ > kStillLimit || (lastPlaced_ >= 0 && now - lastPlaced_ > kEnterLimit);
    if ((first || stuck) && now >= nextAction_) {
        if (placements_ == 0) {
            if (!first) {
                // Walking brought it no nearer: say what holds it.
                GameObject* used = world_.findWithTag("WorkingCollider");
                auto* check = used ? used->GetComponent<game::WorkingCheck>() : nullptr;
                if (check && check->once && planarDistance(robot, *used) < zoneRadius(*used) + 0.3f)
                    note("the robot is held in the used working zone and cannot walk to " + what +
                         "; put down before it");
                else
                    note("the robot did not get to " + what + " on foot; put down before it");
            }
            const glm::vec3 spot = spotBefore(to, at, zoneRadius(zone) + 1.5f, 1.0f, &robot);
            placeRobot(robot, spot, yawToward(spot, to));
        } else {
            // Walking in from before the zone did not do it: right into it.
            if (placements_ == 1) note("the robot did not walk into " + what + "; put inside it");
            placeRobot(robot, {to.x, groundBelow(to, &robot).value_or(to.y), to.z}, robot.transform().eulerAngles().y);
        }
        ++placements_;
        lastPlaced_ = stillSince_ = now;
        bestDistance_ = planarDistance(robot, zone);
        nextAction_ = now + options_.reaction;
        return;
    }
    if (!walker) return;
    // Round what stands in the way (the ambulance between the robot and a
    // door point): the nearest heading either side that is clear.
    glm::vec2 way = planar(to - at);
    const float look = std::min(distance, 2.5f);
    const glm::vec3 eye = at + glm::vec3(0.0f, 1.0f, 0.0f);
    if (freeDistance(eye, way, look, 0.7f, &robot) < look) {
        // Keep to the side it went round on, so it does not waver.
        bool found = false;
        for (int side : {sidestep_ ? sidestep_ : 1, sidestep_ ? -sidestep_ : -1}) {
            for (float turn : {20.0f, 40.0f, 60.0f, 80.0f, 100.0f, 120.0f}) {
                const glm::vec2 d = turnedRight(way, turn * static_cast<float>(side));
                if (freeDistance(eye, d, look, 0.7f, &robot) >= look) {
                    way = d;
                    sidestep_ = side;
                    found = true;
                    break;
                }
            }
            if (found) break;
        }
    } else {
        sidestep_ = 0;
    }
    walker->setMoveInput(pushToward(robot, {way.x, 0.0f, way.y}));
}

void RescuePilot::driveTo(GameManager& gm, GameObject& car, GameObject& zone, const std::string& what) {
    const double now = world_.time().unscaledTime;
    auto* controller = car.GetComponent<packages::VehicleController>();
    auto* body = car.GetComponent<engine::Rigidbody>();
    if (!controller || !body) {
        activity_ = "the ambulance " + car.name() + " has no VehicleController and Rigidbody to drive";
        return;
    }
    if (!controller->canControl || body->isKinematic()) {
        activity_ = "waiting for the ambulance's controls to drive to " + what;
        return;
    }
    if (gm.VehicleCanvas && !gm.VehicleCanvas->activeInHierarchy()) {
        activity_ = "waiting for the driving controls to drive to " + what;
        return;
    }
    moved_ = &car;
    const glm::vec3 at = car.transform().position();
    const glm::vec3 to = zone.transform().position();
    const glm::vec3 forward = car.transform().forward();
    auto creepInput = [&] {
        packages::VehicleInput in;
        in.steer = std::clamp(headingError(forward, planar(to - at)) / 30.0f, -1.0f, 1.0f);
        in.throttle = controller->forwardSpeed() < 3.0f ? 0.5f : 0.0f;
        return in;
    };

    // Along the roads, while the route works: the level's route
    // markers, or else over the city's road grid.
    if (!steered_ && placements_ == 0 && options_.steer) {
        std::vector<glm::vec2> route = markerRoute(gm, zone, planar(at));
        if (route.empty() && options_.grid) {
            const RoadGrid& grid = *options_.grid;
            const float reach = grid.half() + grid.road;
            if (grid.onRoad(planar(at)) && std::abs(to.x - grid.centre.x) < reach &&
                std::abs(to.z - grid.centre.y) < reach)
                route = grid.route(planar(at), planar(forward), planar(to));
        }
        if (!route.empty()) {
            routeLength_ = 0;
            glm::vec2 last = planar(at);
            for (const glm::vec2& p : route) {
                routeLength_ += glm::length(p - last);
                last = p;
            }
            driver_.setRoute(std::move(route));
            // Looking ahead at the height of the bonnet, as wide as the car.
            engine::Handle<GameObject> self(&car);
            driver_.clearance = [self](const glm::vec3& from, const glm::vec2& direction, float length) {
                return self ? freeDistance(from + glm::vec3(0.0f, 1.0f, 0.0f), direction, length, 2.4f, self.get())
                            : length;
            };
            steering_ = steered_ = true;
        }
    }
    if (steering_) {
        // Half a minute and then a brisk walking pace for the way, at the least.
        const bool tooLong = now - approachStarted_ > 30.0 + routeLength_ / 4.0;
        if (!driver_.gaveUp() && !driver_.arrived() && !tooLong) {
            const CarState state{at, forward, controller->forwardSpeed()};
            controller->setInput(driver_.drive(state, world_.time().deltaTime));
            activity_ = "driving to " + what + " (waypoint " + std::to_string(driver_.nextWaypoint() + 1) + " of " +
                        std::to_string(driver_.route().size()) + ")";
            return;
        }
        if (driver_.arrived() && !tooLong) {
            if (lastPlaced_ < 0) lastPlaced_ = now;  // the end of the route counts as put before the zone
            if (now - lastPlaced_ <= kEnterLimit) {
                controller->setInput(creepInput());
                activity_ = "driving into " + what;
                return;
            }
        }
        note(driver_.gaveUp() ? "the ambulance got stuck on the way to " + what + "; put down before it"
                              : "the ambulance did not get into " + what + " along the roads; put down before it");
        steering_ = false;
        lastPlaced_ = -1;
    }

    // Put down a few metres before the zone, facing it, and rolled in.
    activity_ = "ambulance not reaching " + what;
    if ((lastPlaced_ < 0 || now - lastPlaced_ > kEnterLimit) && now >= nextAction_) {
        if (placements_ == 0) {
            // Clear of the zone by a car's length, so it drives in.
            const glm::vec3 spot = spotBefore(to, at, zoneRadius(zone) + 4.5f, 1.0f, &car);
            placeVehicle(car, spot, yawToward(spot, to));
        } else {
            if (placements_ == 1) note("the ambulance did not drive into " + what + "; put inside it");
            placeVehicle(car, {to.x, groundBelow(to, &car).value_or(to.y), to.z}, car.transform().eulerAngles().y);
        }
        ++placements_;
        lastPlaced_ = now;
        nextAction_ = now + options_.reaction;
        return;
    }
    controller->setInput(creepInput());
}

}  // namespace app
