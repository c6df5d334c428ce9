#pragma once
// Plays one rescue level the way a player would, looking at the screen once
// a frame and acting on what it sees: the skip button, the instruction
// panel's PLAY button, the one action button that is shown (tapped, or held
// until its gauge is full for the pump and spray buttons), closing test ads,
// waiting while the working panel is open, and otherwise getting the robot
// into its zone (working, placing, hospital) or the ambulance to the
// accident and then the hospital.
//
// Reaching a zone: headless, where the way there is not the point, the robot
// or the ambulance is put down a few metres before the zone and walks or
// drives in by itself, so the zone's trigger runs for real. Otherwise the
// robot walks to the zone, going round what stands in its way, and, with
// `steer`, the ambulance is driven along the level's route markers (or the
// city's road grid where a level has none). Whatever gets stuck on the way
// is put down before the zone after all, and a note says so.
#include <optional>
#include <string>
#include <vector>

#include "app/autoplay/ButtonPresser.h"
#include "app/autoplay/OpeningPilot.h"
#include "app/autoplay/RoadGrid.h"
#include "app/autoplay/RouteDriver.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine
namespace game {
class GameManager;
}  // namespace game

namespace app {

class RescuePilot {
public:
    struct Options {
        // Put the robot down by its zone rather than walk it there.
        bool headless = true;
        // Drive the ambulance along the route markers or the road grid.
        bool steer = false;
        std::optional<RoadGrid> grid;
        // Seconds between two presses, as a quick player's.
        double reaction = 0.25;
    };

    RescuePilot(engine::World& world, Options options);
    ~RescuePilot();
    RescuePilot(const RescuePilot&) = delete;
    RescuePilot& operator=(const RescuePilot&) = delete;

    void beforeFrame();
    // The level is over: the approach under way counts as done when the level
    // was completed (its last zone reached), and is dropped otherwise.
    void levelOver(bool completed);

    // What the pilot is doing or waiting for ("no button shown", "driving to
    // the accident zone"), for the line of a level that stopped.
    const std::string& activity() const { return activity_; }
    // Things worth knowing beside the result, each said once.
    const std::vector<std::string>& notes() const { return notes_; }
    // Changes whenever the level moves on (the counter, what is shown, where
    // the robot or the ambulance is); a level whose mark stays is stuck.
    std::string progressMark() const;
    // Zones reached by steering through the streets, and by being placed.
    int zonesDriven() const { return zonesDriven_; }
    int zonesPlaced() const { return zonesPlaced_; }
    // Scaled seconds of the opening scene up to its instruction panel, when it played out.
    std::optional<double> sceneSeconds() const { return opening_.sceneSeconds(); }

private:
    struct ActionState {
        bool armed = true;       // seen hidden since the last press
        double pressedAt = -1;
        int pressedAtCount = -1;
        bool panelSincePress = false;
    };
    enum class Mover { None, Robot, Car };

    void note(const std::string& text);
    bool closeAd();
    bool tapShown(engine::GameObject* button, const std::string& what);
    bool pressPlay(game::GameManager& gm);
    // Presses a shown action button not pressed since it last showed; with
    // `retry`, one pressed before that is still shown (its press did not take).
    bool pressAction(game::GameManager& gm, bool retry);
    void continueHold(game::GameManager& gm);
    // False when there is no zone to go to.
    bool move(game::GameManager& gm);
    void walkTo(game::GameManager& gm, engine::GameObject& robot, engine::GameObject& zone, const std::string& what);
    void driveTo(game::GameManager& gm, engine::GameObject& car, engine::GameObject& zone, const std::string& what);
    void stopMovers();
    // Ends the approach of the current zone (reached, or left for another).
    void endApproach();

    engine::World& world_;
    Options options_;
    ButtonPresser presser_;
    OpeningPilot opening_;
    std::string activity_ = "waiting for the level to start";
    std::vector<std::string> notes_;
    double nextAction_ = 0;
    double idleSince_ = 0;  // since when there has been nothing to do
    std::vector<ActionState> actions_;
    std::string heldName_;
    double holdStarted_ = 0;
    bool holdWarned_ = false;

    // The zone being approached and how.
    bool approaching_ = false;
    engine::Handle<engine::GameObject> target_;
    glm::vec3 targetAt_{0.0f};  // where it was when the approach began (the placing zone moves on)
    Mover mover_ = Mover::None;
    engine::Handle<engine::GameObject> moved_;
    double approachStarted_ = 0;
    double lastPlaced_ = -1;  // when the mover was last put down, -1: not yet
    int placements_ = 0;
    bool steering_ = false;
    bool steered_ = false;
    RouteDriver driver_;
    double routeLength_ = 0;  // metres of the route being driven
    int sidestep_ = 0;        // the side (+1 right, -1 left) the robot goes round things, 0: none
    float bestDistance_ = 0;  // the nearest the mover has come to the zone
    double stillSince_ = 0;   // since when it has come no nearer
    int zonesDriven_ = 0;
    int zonesPlaced_ = 0;
};

}  // namespace app
