#pragma once
// Plays one rescue level the way a player would, looking at the screen once
// a frame and acting on what it sees with what a player has: the test ad's
// close button, the skip button, the instruction panel's PLAY button, the
// one action button that is shown (tapped, or held until its gauge is full
// for the pump and spray buttons), all pressed by a pointer at their centre
// through the UI's hit test; the robot walked to its zones with a thumb on
// the on-screen stick (or, where a banner covers the stick, the keys, which
// move it while no finger is on it); the ambulance driven with the keys
// along the level's route markers, or the city's road grid where a level
// has none.
//
// Nothing is ever put in place. A zone the robot or the ambulance does not
// reach, or a button that stays covered or hidden, ends the level with a
// failure line saying which zone or button and where the mover was.
#include <optional>
#include <string>
#include <vector>

#include "app/autoplay/OpeningPilot.h"
#include "app/autoplay/PlayerPilot.h"
#include "app/autoplay/RoadGrid.h"
#include "app/autoplay/RouteDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace engine {
class Rigidbody;
}  // namespace engine
namespace packages {
class VehicleController;
}  // namespace packages

namespace app {

class RescuePilot : public PlayerPilot {
public:
    struct Options {
        std::optional<RoadGrid> grid;
        // Seconds between two presses, as a quick player's.
        double reaction = 0.25;
        // Seconds a needed button may stay unpressable (an ad closing, a
        // panel fading) before the level counts as one a player cannot go on with.
        double blockedLimit = 5.0;
        // Seconds the robot may come no nearer its zone before it counts as stuck.
        double walkStuckLimit = 20.0;
        // Seconds the ambulance may take to roll into its zone at the end of its route.
        double enterLimit = 20.0;
    };

    RescuePilot(engine::World& world, Options options);

    void beforeFrame() override;
    void levelOver(bool completed) override;
    std::string progressMark() const override;
    std::optional<double> sceneSeconds() const override { return opening_.sceneSeconds(); }

private:
    struct ActionState {
        bool armed = true;  // seen hidden since the last press
        double pressedAt = -1;
        int pressedAtCount = -1;
        bool panelSincePress = false;
    };
    enum class Mover { None, Robot, Car };

    void fail(const std::string& text);
    // A press that could not be made: waited out for a while (something
    // passing over the button), then the level's failure.
    void blocked(const std::string& why);
    bool tapShown(engine::GameObject* button, const std::string& what);
    bool pressPlay(game::GameManager& gm);
    // Presses a shown action button not pressed since it last showed; with
    // `retry`, one pressed before that is still shown (its press did not take).
    bool pressAction(game::GameManager& gm, bool retry);
    void continueHold(game::GameManager& gm);
    // False when there is no zone to go to.
    bool move(game::GameManager& gm);
    void walkTo(game::GameManager& gm, engine::GameObject& robot, engine::GameObject& zone, const std::string& what);
    glm::vec2 wayRound(engine::GameObject& robot, const glm::vec2& way, float look);
    void driveTo(game::GameManager& gm, engine::GameObject& car, engine::GameObject& zone, const std::string& what);
    // True, with the keys let go, while the ambulance cannot be driven yet.
    bool waitForControls(game::GameManager& gm, const packages::VehicleController& controller,
                         const engine::Rigidbody& body, const std::string& what);
    void planRoute(game::GameManager& gm, engine::GameObject& car, const engine::GameObject& zone);
    void rollInto(engine::GameObject& car, engine::GameObject& zone, const packages::VehicleController& controller,
                  const std::string& what);
    void endApproach();

    Options options_;
    OpeningPilot opening_;
    double nextAction_ = 0;
    double idleSince_ = 0;      // since when there has been nothing to do
    double blockedSince_ = -1;  // since when a needed press could not be made
    double lastBlocked_ = -1;   // when one last could not be made
    std::vector<ActionState> actions_;
    std::string heldName_;
    double holdStarted_ = 0;
    bool holdWarned_ = false;

    // The zone being approached and how.
    bool approaching_ = false;
    engine::Handle<engine::GameObject> target_;
    glm::vec3 targetAt_{0.0f};  // where it was when the approach began (the placing zone moves on)
    Mover mover_ = Mover::None;
    double approachStarted_ = 0;
    bool routed_ = false;       // the ambulance has its route for this zone
    double arrivedAt_ = -1;     // when it came to the end of its route
    double routeLength_ = 0;    // metres of the route being driven
    RouteDriver driver_;
    int sidestep_ = 0;          // the side (+1 right, -1 left) the robot goes round things, 0: none
    float bestDistance_ = 0;    // the nearest the mover has come to the zone
    double stillSince_ = 0;     // since when it has come no nearer
};

}  // namespace app
