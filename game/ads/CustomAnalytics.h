#pragma once
// Logs one analytics event by its bare name on the game's analytics service.
#include <string_view>

#include "game/Layer.h"

namespace game {

class CustomAnalytics {
public:
    static void LogEvent(std::string_view name);
};

}  // namespace game
