/*
 * Passes each message unchanged to the engine log at info level.
 */
#include "game/ads/Logging.h"

#include "engine/platform/Log.h"

namespace engine {

void Logging::Log(std::string_view message) { engine::Log::info(message); }

}  // namespace engine
