#pragma once
// The part of a level's pilot that is the player's hands and the report of
// what they did: a pointer for the on-screen buttons, a thumb for the
// on-screen stick and the keys, with the presses and the metres walked and
// driven under them counted. The rescue and stunt pilots stand on it.
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "app/autoplay/ButtonPresser.h"
#include "app/autoplay/KeyPresser.h"
#include "app/autoplay/Pilot.h"
#include "app/autoplay/PilotReport.h"
#include "app/autoplay/StickPusher.h"
#include "engine/core/Handle.h"

// engine::GameObject, engine::World and packages::VirtualJoystick are
// declared with the thumb (StickPusher.h).

namespace app {

class PlayerPilot : public Pilot {
public:
    ~PlayerPilot() override;
    PlayerPilot(const PlayerPilot&) = delete;
    PlayerPilot& operator=(const PlayerPilot&) = delete;

    const std::string& activity() const override { return report_.activity; }
    const std::vector<std::string>& notes() const override { return report_.notes; }
    const PlayCounter& counter() const override { return report_.counter; }
    const std::optional<std::string>& failure() const override { return report_.failure; }

protected:
    PlayerPilot(engine::World& world, std::string activity);

    void note(const std::string& text) { report_.note(text); }
    // The thumb comes off the stick and every key is let go.
    void stopMovers();
    // An ad over the game is closed by its Close, pressed where the ad draws
    // it, not before `nextPress`, which moves on by `reaction` after a try.
    // True while an ad is up (nothing else is done then).
    bool closeAd(double& nextPress, double reaction);

    enum class Walked { Thumb, Keys, Blocked };
    // Walks the robot by `push`: a thumb on `stick` where a finger can take
    // it, else the keys, which move the stick while no finger is on it.
    // Blocked when the stick is there but a finger cannot take it and it
    // does not follow the keys; `why` says why the thumb could not.
    Walked walkWith(packages::VirtualJoystick* stick, const glm::vec2& push, std::string& why);

    // Counts the metres walked and driven under the thumb and keys since the
    // last frame, for the robot shown (null: none) or else the car shown;
    // `flatDrive`: the car's along the ground only. A move of more than a
    // few metres in a frame is the game's own (a step putting the robot at
    // a door, a respawn), not walked or driven.
    void countMetres(engine::GameObject* robot, engine::GameObject* car, bool flatDrive);

    engine::World& world_;
    PilotReport report_;
    ButtonPresser presser_;
    StickPusher thumb_;
    KeyPresser keys_;

private:
    // Where the movers were last frame, for the distances.
    engine::Handle<engine::GameObject> lastRobot_, lastCar_;
    glm::vec3 robotWas_{0.0f}, carWas_{0.0f};
};

}  // namespace app
