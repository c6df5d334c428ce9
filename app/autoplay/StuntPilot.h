#pragma once
// Plays one Mega Ramp level with what a player has: after the diving
// opening it walks the robot with a thumb on the on-screen stick (or, where
// a finger cannot take the stick, the keys it follows) to the stunt start
// or, on the pick-a-car levels, to the chosen car, and once the robot has
// become the car it drives the course with the keys (W/S/A/D), following
// the course's route points at the speed each one asks for; part throttle
// and part brake are a key held for that share of the frames, a gentle turn
// A or D tapped while the front wheels point less far than wished. A car
// that leaves the route (upside down, stuck, or sliding off the deck) is put
// back with the RESPAWN button, pressed through the screen as a finger
// would, and an ad is closed by pressing its Close.
//
// Nothing is ever set on the car or the robot. When the course cannot be
// driven (too many respawns, a RESPAWN that cannot be pressed) or the robot
// cannot walk, failure() says so and where the car or robot was.
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "app/autoplay/PlayerPilot.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Transform;
class World;
}  // namespace engine
namespace packages {
class VehicleController;
}  // namespace packages
namespace game {
class StuntGameManager;
}  // namespace game

namespace app {

struct RoutePoint {
    glm::vec3 at{0.0f};
    float speed = 10.0f;  // m/s
};

// The route of a course: the children of its "Route" object, named
// "NN@SPEED", in order. Empty when the course has none.
std::vector<RoutePoint> courseRoute(const engine::GameObject& course);

class StuntPilot : public PlayerPilot {
public:
    struct Options {
        // Seconds between two presses, as a quick player's.
        double reaction = 0.25;
        // Seconds a needed press may stay impossible (a panel passing over
        // the button) before the level counts as one a player cannot go on with.
        double blockedLimit = 5.0;
    };

    explicit StuntPilot(engine::World& world) : StuntPilot(world, Options{}) {}
    StuntPilot(engine::World& world, Options options);

    void beforeFrame() override;
    void levelOver(bool completed) override;
    std::string progressMark() const override;
    std::optional<int> step() const override { return reached(); }
    bool needsRescueController() const override { return false; }
    bool opensWithScene() const override { return false; }
    int respawns() const { return respawns_; }
    // The furthest route point passed, of how many.
    int reached() const { return static_cast<int>(next_); }
    int routeLength() const { return static_cast<int>(route_.size()); }

private:
    void fail(const std::string& text);
    // A press that cannot be made: waited out for a while, then the failure.
    void blocked(const std::string& what, const std::string& why);
    void walk(game::StuntGameManager& stunt, engine::GameObject& robot);
    void drive(game::StuntGameManager& stunt, engine::GameObject& car);
    bool respawn(game::StuntGameManager& stunt, engine::GameObject& car, const std::string& why);

    // The steps of a drive along the route.
    void startCourse(game::StuntGameManager& stunt, engine::GameObject& car);
    // Moves on past the points the car at `pos` has passed.
    void passPoints(const glm::vec3& pos, double now);
    // Why the car must be put back on the route (empty: no trouble).
    std::string trouble(const engine::Transform& car, double now);
    // Where on the ground the car at `pos`, going at `speed`, steers for.
    glm::vec2 aimAhead(const glm::vec3& pos, float speed) const;
    // The steering key (-1 A, +1 D, 0 neither) toward `aim`.
    float steerKey(const packages::VehicleController& controller, const engine::Transform& car,
                   const glm::vec2& aim) const;
    // The speed to drive at from `pos` (m/s).
    float speedWanted(const glm::vec3& pos) const;

    Options options_;
    std::vector<RoutePoint> route_;
    std::size_t next_ = 1;  // the route point driven to
    engine::Handle<engine::GameObject> walker_, car_;
    double bestAt_ = 0;       // when the car last came nearer its next point
    float bestDistance_ = 1e9f;
    double upsideSince_ = -1;
    double nextPress_ = 0;
    double blockedSince_ = -1;
    int respawns_ = 0;
};

}  // namespace app
