#pragma once
// The line written for every paid callback of an ad: its format's label, the
// currency and the value in micros (the precision is left out).
#include "packages/adsdk/AdTypes.h"

#include <string>
#include <string_view>

#include "game/Layer.h"

namespace game {

// "<label> (currency: <code>, value: <micros>" -- the line has always been
// written without its closing parenthesis, and log readers expect it so.
std::string paidLine(std::string_view label, const AdValue& value);

}  // namespace game
