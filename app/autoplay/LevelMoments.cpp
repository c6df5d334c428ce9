#include "app/autoplay/LevelMoments.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/rescue/GameManager.h"
#include "game/stunt/EndPointCheck.h"
#include "game/stunt/StuntGameManager.h"
#include "game/ui/Ui_Handler.h"
#include "packages/adsdk/AdNetwork.h"
#include "packages/vehicle/VehicleController.h"
#include "packages/vehicle/VehicleRegistry.h"

namespace app {

using engine::GameObject;

namespace {

bool shown(const engine::Handle<GameObject>& h) { return h && h->activeInHierarchy(); }

bool anyShown(const std::vector<engine::Handle<GameObject>>& groups) {
    return std::any_of(groups.begin(), groups.end(), [](const auto& g) { return shown(g); });
}

}  // namespace

std::string momentShotFile(const std::string& dir, const LevelPick& level, const std::string& moment) {
    const char* mode = level.mode == game::GameMode::MegaRamp ? "stunt"
                       : level.mode == game::GameMode::Jungle ? "jungle"
                                                              : "city";
    const std::string name = std::string(mode) + "-" + std::to_string(level.index + 1) + "-" + moment + ".png";
    return (std::filesystem::path(dir) / name).string();
}

LevelMoments::LevelMoments(engine::World& world, const LevelPick& level) : world_(world), level_(level) {}

bool LevelMoments::has(const char* moment) const {
    return std::find(seen_.begin(), seen_.end(), moment) != seen_.end();
}

std::vector<std::string> LevelMoments::missing() const {
    const bool stunt = level_.mode == game::GameMode::MegaRamp;
    std::vector<std::string> out;
    for (const char* moment : {"start", stunt ? "jump" : "accident", stunt ? "goal" : "complete"})
        if (!has(moment)) out.emplace_back(moment);
    return out;
}

void LevelMoments::once(const char* moment, std::vector<std::string>& out) {
    if (has(moment)) return;
    seen_.emplace_back(moment);
    out.emplace_back(moment);
}

std::vector<std::string> LevelMoments::look() {
    std::vector<std::string> out;
    // A test ad over the game hides the moment; it is taken once the ad is closed.
    if (world_.system<packages::AdNetwork>().showing()) return out;
    if (level_.mode == game::GameMode::MegaRamp)
        stunt(out);
    else
        rescue(out);
    return out;
}

void LevelMoments::stunt(std::vector<std::string>& out) {
    game::StuntGameManager* stunt = game::StuntGameManager::instance.get();
    if (!stunt) return;
    const double now = world_.time().unscaledTime;
    GameObject* car = stunt->mainCar.get();
    auto* controller = car ? car->GetComponent<packages::VehicleController>() : nullptr;
    const bool driving = controller && car->activeInHierarchy() && !shown(stunt->robot) &&
                         packages::VehicleRegistry::playerVehicle() == controller;
    const bool onFoot = shown(stunt->robot) && anyShown(stunt->roboControlles);
    // The robot's controls come up once it has landed from the diving opening.
    if (!has("start") && (onFoot || (driving && anyShown(stunt->carControlles)))) once("start", out);
    if (!has("start")) return;

    auto* goal = stunt->endPoint ? stunt->endPoint->GetComponent<game::EndPointCheck>() : nullptr;
    const bool atGoal = goal && goal->reached();
    if (driving && !atGoal && !has("jump")) {
        // The hero show rises out of the car over a jump, often while it
        // is still on the take-off ramp: the picture waits for the flight.
        if (!controller->isGrounded()) {
            if (airborneSince_ < 0) airborneSince_ = now;
        } else {
            airborneSince_ = -1;
        }
        if (airborneSince_ >= 0 && now - airborneSince_ >= kAirborneFor) once("jump", out);
    }
    if (atGoal) {
        if (goalAt_ < 0) goalAt_ = now;
        if (now - goalAt_ >= kGoalSettle) once("goal", out);
    }
}

void LevelMoments::rescue(std::vector<std::string>& out) {
    game::GameManager* gm = game::GameManager::instance.get();
    if (!gm) return;
    const double now = world_.time().unscaledTime;
    if (game::Ui_Handler* ui = game::Ui_Handler::instance.get(); ui && shown(ui->Complete_Pannel)) {
        once("complete", out);
        return;
    }
    // Play has started: the step counter is past 0 and the player's controls are up.
    if (!has("start")) {
        if (gm->WorkingCount < 1 || shown(gm->InstructionPannel) ||
            !(shown(gm->VehicleCanvas) || shown(gm->PlayerCanvas)))
            return;
        startStep_ = gm->WorkingCount;
        once("start", out);
    }
    if (has("accident")) return;
    // Driving levels: the accident zone is taken away once the ambulance
    // reaches it. On foot: the first step past the start.
    if (gm->AfterIntPickCollider) pickZoneSet_ = true;
    const bool arrived = pickZoneSet_ ? !gm->AfterIntPickCollider : gm->WorkingCount > startStep_;
    if (arrived && accidentAt_ < 0) accidentAt_ = now;
    if (accidentAt_ >= 0 && now - accidentAt_ >= kAccidentSettle) once("accident", out);
}

}  // namespace app
