#pragma once
// Watches a level's opening scene the way a player does, with no SKIP: it
// waits for the scene's call button, taps it through the screen like a
// finger, and waits while the call plays until the level's instruction panel
// opens. It measures the scene: scaled seconds from the level's start to the
// panel.
//
// An opening that is only a view of the accident (no scene script on the
// cut scene object, as the Jungle levels have for now) is left to SKIP, and
// so is one that reaches neither its call nor its panel in kLimit seconds
// (with a note).
#include <optional>

#include "app/autoplay/PilotReport.h"

namespace engine {
class World;
}  // namespace engine
namespace game {
class GameManager;
}  // namespace game

namespace app {

class ButtonPresser;

class OpeningPilot {
public:
    static constexpr double kLimit = 180.0;  // scaled seconds

    // Presses with the level pilot's `presser` and tells of the opening in its `report`.
    OpeningPilot(engine::World& world, ButtonPresser& presser, PilotReport& report, double reaction)
        : world_(world), presser_(presser), report_(report), reaction_(reaction) {}

    // True while the opening is under way and there is nothing else to do:
    // the report's activity says what it waits for. False once the panel is
    // open, or when the opening is one to skip.
    bool beforeFrame(game::GameManager& gm);
    // Scaled seconds from the level's start to its instruction panel, once it opened.
    std::optional<double> sceneSeconds() const { return sceneSeconds_; }

private:
    engine::World& world_;
    ButtonPresser& presser_;
    PilotReport& report_;
    double reaction_;
    bool started_ = false;
    bool done_ = false;
    bool tapped_ = false;
    double start_ = 0;        // scaled
    double buttonSeen_ = -1;  // unscaled, when the call button showed
    std::optional<double> sceneSeconds_;
};

}  // namespace app
