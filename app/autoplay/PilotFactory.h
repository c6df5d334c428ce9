#pragma once
// The pilot that plays a level of the autoplay's list: the rescue pilot for
// City and Jungle levels, the stunt pilot for Mega Ramp. A mode with a pilot of its own adds it here.
#include <memory>
#include <optional>

#include "app/autoplay/AutoplayTarget.h"
#include "app/autoplay/Pilot.h"
#include "app/autoplay/RoadGrid.h"

namespace engine {
class World;
}  // namespace engine

namespace app {

// `grid`: the city's road grid, for levels without route markers.
[[nodiscard]] std::unique_ptr<Pilot> makePilot(engine::World& world, const LevelPick& level,
                                               const std::optional<RoadGrid>& grid);

}  // namespace app
