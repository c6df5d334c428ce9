/*
 * Passes each message on unchanged to the engine log at info level.
 */
#include "game/ads/Logging.h"

#include "engine/platform/Log.h"

#include "game/Layer.h"

namespace game {

void Logging::Log(std::string_view message) { engine::Log::info(message); }

}  // namespace game
