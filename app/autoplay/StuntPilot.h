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

#include "app/autoplay/ButtonPresser.h"
#include "app/autoplay/KeyPresser.h"
#include "app/autoplay/Pilot.h"
#include "app/autoplay/PlayCounter.h"
#include "app/autoplay/StickPusher.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine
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

class StuntPilot : public Pilot {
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
    ~StuntPilot() override;
    StuntPilot(const StuntPilot&) = delete;
    StuntPilot& operator=(const StuntPilot&) = delete;

    void beforeFrame() override;
    void levelOver(bool completed) override;

    const std::string& activity() const override { return activity_; }
    const std::vector<std::string>& notes() const override { return notes_; }
    std::string progressMark() const override;
    const PlayCounter& counter() const override { return counter_; }
    const std::optional<std::string>& failure() const override { return failure_; }
    std::optional<int> step() const override { return reached(); }
    bool needsRescueController() const override { return false; }
    int respawns() const { return respawns_; }
    // The furthest route point passed, of how many.
    int reached() const { return static_cast<int>(next_); }
    int routeLength() const { return static_cast<int>(route_.size()); }

private:
    void note(const std::string& text);
    void fail(const std::string& text);
    // A press that cannot be made: waited out for a while, then the failure.
    void blocked(const std::string& what, const std::string& why);
    bool closeAd();
    void walk(game::StuntGameManager& stunt, engine::GameObject& robot);
    void drive(game::StuntGameManager& stunt, engine::GameObject& car);
    bool respawn(game::StuntGameManager& stunt, engine::GameObject& car, const std::string& why);
    void countDistances(game::StuntGameManager* stunt);
    void stop();

    engine::World& world_;
    Options options_;
    PlayCounter counter_;
    std::optional<std::string> failure_;
    ButtonPresser presser_;
    StickPusher thumb_;
    KeyPresser keys_;
    std::string activity_ = "waiting for the stunt level to start";
    std::vector<std::string> notes_;
    std::vector<RoutePoint> route_;
    std::size_t next_ = 1;  // the route point driven to
    engine::Handle<engine::GameObject> walker_, car_;
    double bestAt_ = 0;       // when the car last came nearer its next point
    float bestDistance_ = 1e9f;
    double upsideSince_ = -1;
    double nextPress_ = 0;
    double blockedSince_ = -1;
    int respawns_ = 0;

    // Where the movers were last frame, for the distances.
    engine::Handle<engine::GameObject> lastRobot_, lastCar_;
    glm::vec3 robotWas_{0.0f}, carWas_{0.0f};
};

}  // namespace app
