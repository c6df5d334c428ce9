#pragma once
// The ad subsystem's way to the debug log. Every line of the ad manager goes
// through here (or straight to the log; the two look the same).
#include <string_view>

#include "game/Layer.h"

namespace game {

class Logging {
public:
    static void Log(std::string_view message);
};

}  // namespace game
