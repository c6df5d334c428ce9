/*
 * Chooses the pilot by the level's mode alone and gives the caller ownership; the road grid goes
 * only to the rescue pilot, and a mode without a case yields null.
 */
#include "app/autoplay/PilotFactory.h"

#include "app/autoplay/RescuePilot.h"
#include "app/autoplay/StuntPilot.h"

namespace app {

std::unique_ptr<Pilot> makePilot(engine::World& world, const LevelPick& level, const std::optional<RoadGrid>& grid) {
    switch (level.mode) {
        case game::GameMode::City:
        case game::GameMode::Jungle: {
            RescuePilot::Options options;
            options.grid = grid;
            return std::make_unique<RescuePilot>(world, options);
        }
        case game::GameMode::MegaRamp: return std::make_unique<StuntPilot>(world);
        default: return nullptr;
    }
}

}  // namespace app
