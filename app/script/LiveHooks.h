#pragma once
// Script hooks wired to the running game: the scene manager, UI buttons and
// texts, analytics, the network switch and the simulated ad network.
#include "app/script/ScriptHooks.h"

#include <functional>

namespace engine {
class World;
}  // namespace engine

namespace app {

// `screenshot` is null for headless runs.
[[nodiscard]] ScriptHooks makeLiveHooks(engine::World& world,
                          std::function<bool(const std::string&, std::string&)> screenshot);

}  // namespace app
