// The pilot's way to the zones: the robot walks with the on-screen stick and
// the ambulance is driven with the keys along the roads. Nothing is put in
// place: a zone not reached is the level's failure, with where the mover was.
#include "app/autoplay/RescuePilot.h"

#include "app/autoplay/ZoneSight.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "game/rescue/AmbulanceLevels.h"
#include "game/rescue/GameManager.h"
#include "game/rescue/RescueTriggerHelpers.h"
#include "game/rescue/WorkingCheck.h"
#include "packages/character/OrbitCamera.h"
#include "packages/character/ThirdPersonController.h"
#include "packages/touch/VirtualJoystick.h"
#include "packages/vehicle/VehicleController.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace app {

using engine::GameObject;
using game::GameManager;

namespace {

// The robot counts as in a zone this close to its middle.
constexpr float kInZone = 0.35f;
// The robot must come this much nearer its zone to count as getting on.
constexpr float kWalkProgress = 0.3f;
// How far ahead the robot looks for what stands in its way, and how wide it is.
constexpr float kWalkLookAhead = 2.5f;
constexpr float kRobotWidth = 0.7f;
// The headings either side it tries round something in the way, in degrees.
constexpr float kSidestepTurns[] = {20.0f, 40.0f, 60.0f, 80.0f, 100.0f, 120.0f};
// The ambulance looks ahead at the height of its bonnet, as wide as it is.
constexpr float kBonnetHeight = 1.0f;
constexpr float kCarWidth = 2.4f;
// Rolling into the zone at the end of the route: the most it steers by
// (degrees of heading error to full lock) and the speed it creeps at.
constexpr float kCreepFullLock = 30.0f;
constexpr float kCreepSpeed = 3.0f;
constexpr float kCreepThrottle = 0.5f;
// A route may take half a minute and then a brisk walking pace for its way.
constexpr double kRouteGrace = 30.0;
constexpr double kRoutePace = 4.0;  // m/s
// A zone that has moved this far since the approach began (the placing zone
// moves on with each piece put in it) is a new zone to go to.
constexpr float kZoneMoved = 0.5f;
// How near a used working zone's edge the robot counts as held in it.
constexpr float kHeldMargin = 0.3f;
// The robot looks for the way at about its chest.
constexpr float kRobotEyeHeight = 1.0f;
// Within this of the zone's middle the push eases, down to this share, so
// the robot does not overshoot it.
constexpr float kEaseDistance = 1.0f;
constexpr float kLeastPush = 0.4f;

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


std::string where(const GameObject& mover, const GameObject& zone) {
    const glm::vec3 p = mover.transform().position();
    return fmt::format("at ({:.1f}, {:.1f}, {:.1f}), {:.1f} m from it", p.x, p.y, p.z, planarDistance(mover, zone));
}

}  // namespace

void RescuePilot::levelOver(bool) {
    presser_.release();
    endApproach();
}

void RescuePilot::endApproach() {
    stopMovers();
    approaching_ = false;
    target_.reset();
    mover_ = Mover::None;
    routed_ = false;
    arrivedAt_ = -1;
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
    const bool moved = zone && glm::length(zone->transform().position() - targetAt_) > kZoneMoved;
    if (approaching_ && (!zone || zone != target_.get() || mover != mover_ || moved)) endApproach();
    if (!zone) {
        report_.activity = mover == Mover::None ? "neither the robot nor an ambulance is in play" : "no button shown";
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
        stillSince_ = now;
        report_.activity = "waiting to walk to " + what + ": " + why;
        return;
    }
    const glm::vec3 at = robot.transform().position();
    const glm::vec3 to = zone.transform().position();
    const float distance = planarDistance(robot, zone);
    if (distance < kInZone) {
        stopMovers();
        stillSince_ = now;
        report_.activity = "robot in " + what + ", nothing happens";
        return;
    }
    if (distance < bestDistance_ - kWalkProgress) {
        bestDistance_ = distance;
        stillSince_ = now;
    }
    if (now - stillSince_ > options_.walkStuckLimit) {
        GameObject* used = world_.findWithTag("WorkingCollider");
        auto* check = used ? used->GetComponent<game::WorkingCheck>() : nullptr;
        const bool held = check && check->once && planarDistance(robot, *used) < zoneRadius(*used) + kHeldMargin;
        fail(fmt::format("cannot reach {}: the robot came no nearer in {:.0f} s{}; it is {}", what,
                         options_.walkStuckLimit, held ? ", held in the used working zone" : "", where(robot, zone)));
        return;
    }
    report_.activity = "walking to " + what;
    const glm::vec2 way = wayRound(robot, planar(to - at), std::min(distance, kWalkLookAhead));
    // Gently onto the middle of the zone.
    glm::vec2 push = pushToward(robot, {way.x, 0.0f, way.y});
    if (distance < kEaseDistance) push *= std::max(kLeastPush, distance / kEaseDistance);
    // A thumb on the stick where a finger can take it; else the keys, which
    // move the stick while no finger is on it (a banner over the stick).
    packages::VirtualJoystick* stick = game::canvasJoystick(gm.PlayerCanvas.get());
    switch (walkWith(stick, push, why)) {
        case Walked::Thumb: break;
        case Walked::Blocked:
            blocked("the stick to walk to " + what + ": " + why + ", and it does not follow the keys");
            break;
        case Walked::Keys:
            if (stick) note("walked with the keys where a finger could not take the stick: " + why);
            break;
    }
}

// Round what stands in the way (the ambulance between the robot and a door
// point): the nearest heading either side of `way` that is clear for `look`
// metres, kept to the side it went round on so that it does not waver.
glm::vec2 RescuePilot::wayRound(GameObject& robot, const glm::vec2& way, float look) {
    const glm::vec3 eye = robot.transform().position() + glm::vec3(0.0f, kRobotEyeHeight, 0.0f);
    if (freeDistance(eye, way, look, kRobotWidth, &robot) >= look) {
        sidestep_ = 0;
        return way;
    }
    for (int side : {sidestep_ ? sidestep_ : 1, sidestep_ ? -sidestep_ : -1})
        for (float turn : kSidestepTurns) {
            const glm::vec2 d = turnedRight(way, turn * static_cast<float>(side));
            if (freeDistance(eye, d, look, kRobotWidth, &robot) >= look) {
                sidestep_ = side;
                return d;
            }
        }
    return way;
}

void RescuePilot::driveTo(GameManager& gm, GameObject& car, GameObject& zone, const std::string& what) {
    auto* controller = car.GetComponent<packages::VehicleController>();
    auto* body = car.GetComponent<engine::Rigidbody>();
    if (!controller || !body) {
        fail("cannot drive to " + what + ": the ambulance " + car.path() + " has no VehicleController and Rigidbody");
        return;
    }
    if (waitForControls(gm, *controller, *body, what)) return;
    if (!routed_) planRoute(gm, car, zone);
    const double now = world_.time().unscaledTime;
    const bool tooLong = now - approachStarted_ > kRouteGrace + routeLength_ / kRoutePace;
    if (driver_.gaveUp() || tooLong) {
        fail(fmt::format("cannot reach {}: the ambulance {} (waypoint {} of {}); it is {}", what,
                         driver_.gaveUp() ? "got stuck and could not back out" : "took too long",
                         std::min(driver_.nextWaypoint() + 1, driver_.route().size()), driver_.route().size(),
                         where(car, zone)));
        return;
    }
    if (!driver_.arrived()) {
        const engine::Transform& t = car.transform();
        const CarState state{t.position(), t.forward(), controller->forwardSpeed()};
        keys_.drive(driver_.drive(state, world_.time().deltaTime));
        report_.activity = fmt::format("driving to {} (waypoint {} of {})", what, driver_.nextWaypoint() + 1,
                                       driver_.route().size());
        return;
    }
    rollInto(car, zone, *controller, what);
}

bool RescuePilot::waitForControls(GameManager& gm, const packages::VehicleController& controller,
                                  const engine::Rigidbody& body, const std::string& what) {
    const char* waitingFor = nullptr;
    if (!controller.canControl || body.isKinematic())
        waitingFor = "the ambulance's controls";
    else if (gm.VehicleCanvas && !gm.VehicleCanvas->activeInHierarchy())
        waitingFor = "the driving controls";
    if (!waitingFor) return false;
    keys_.release();
    approachStarted_ = world_.time().unscaledTime;
    report_.activity = std::string("waiting for ") + waitingFor + " to drive to " + what;
    return true;
}

// Along the roads: the level's route markers, or else the city's road grid.
void RescuePilot::planRoute(GameManager& gm, GameObject& car, const GameObject& zone) {
    const glm::vec3 at = car.transform().position();
    const glm::vec3 to = zone.transform().position();
    std::vector<glm::vec2> route = markerRoute(gm, zone, planar(at));
    if (route.empty() && options_.grid) {
        const RoadGrid& grid = *options_.grid;
        const float reach = grid.half() + grid.road;
        if (grid.onRoad(planar(at)) && std::abs(to.x - grid.centre.x) < reach && std::abs(to.z - grid.centre.y) < reach)
            route = grid.route(planar(at), planar(car.transform().forward()), planar(to));
    }
    // Nothing known of the way: straight at the zone, as a player who
    // follows the arrow does.
    if (route.empty()) route.push_back(planar(to));
    routeLength_ = 0;
    glm::vec2 last = planar(at);
    for (const glm::vec2& p : route) {
        routeLength_ += glm::length(p - last);
        last = p;
    }
    driver_ = RouteDriver{};
    driver_.setRoute(std::move(route));
    engine::Handle<GameObject> self(&car);
    driver_.clearance = [self](const glm::vec3& from, const glm::vec2& direction, float length) {
        return self ? freeDistance(from + glm::vec3(0.0f, kBonnetHeight, 0.0f), direction, length, kCarWidth, self.get())
                    : length;
    };
    routed_ = true;
    arrivedAt_ = -1;
}

// The end of the route: roll on into the zone.
void RescuePilot::rollInto(GameObject& car, GameObject& zone, const packages::VehicleController& controller,
                           const std::string& what) {
    const double now = world_.time().unscaledTime;
    if (arrivedAt_ < 0) arrivedAt_ = now;
    if (now - arrivedAt_ > options_.enterLimit) {
        fail(fmt::format("cannot reach {}: the ambulance did not roll into it from the end of its route in {:.0f} s; it is {}",
                         what, options_.enterLimit, where(car, zone)));
        return;
    }
    const glm::vec3 at = car.transform().position();
    const glm::vec3 to = zone.transform().position();
    packages::VehicleInput in;
    in.steer = std::clamp(headingError(car.transform().forward(), planar(to - at)) / kCreepFullLock, -1.0f, 1.0f);
    in.throttle = controller.forwardSpeed() < kCreepSpeed ? kCreepThrottle : 0.0f;
    keys_.drive(in);
    report_.activity = "driving into " + what;
}

}  // namespace app
