#pragma once
// The moments of a level worth a picture, as the player sees them: on a
// Mega Ramp course "start" (the robot or the car under the player's
// control), "jump" (the car first in the air over a gap, a moment into
// its flight, with the hero show rising out of it) and "goal" (the car
// parked at the goal, the victory move under way); on a rescue level "start" (the ambulance or the robot
// under the player's control), "accident" (arrived at the accident) and
// "complete" (the completion panel). Each is said once, from the frame it
// is seen on; nothing is said while a test ad covers the game.
#include <string>
#include <vector>

#include "app/autoplay/AutoplayTarget.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace app {

class LevelMoments {
public:
    // Seconds the car must fly before it counts as a jump (not a bump).
    static constexpr double kAirborneFor = 0.3;
    // Seconds after the car reaches the goal, for the final camera and the
    // robot's climb onto the roof.
    static constexpr double kGoalSettle = 1.5;
    // Seconds after the robot gets out at the accident.
    static constexpr double kAccidentSettle = 1.0;

    LevelMoments(engine::World& world, const LevelPick& level);

    // The moments first seen this frame, in the order they came.
    std::vector<std::string> look();
    const std::vector<std::string>& seen() const { return seen_; }
    // The level's moments not seen yet; seenAll() when none is left.
    std::vector<std::string> missing() const;
    bool seenAll() const { return missing().empty(); }

private:
    void stunt(std::vector<std::string>& out);
    void rescue(std::vector<std::string>& out);
    void once(const char* moment, std::vector<std::string>& out);
    bool has(const char* moment) const;

    engine::World& world_;
    LevelPick level_;
    std::vector<std::string> seen_;
    double airborneSince_ = -1;
    double goalAt_ = -1;
    int startStep_ = -1;
    bool pickZoneSet_ = false;
    double accidentAt_ = -1;
};

// DIR/<level>-<moment>.png, the level as --autoplay names it: "stunt-1",
// "city-3", "jungle-10".
[[nodiscard]] std::string momentShotFile(const std::string& dir, const LevelPick& level, const std::string& moment);

}  // namespace app
