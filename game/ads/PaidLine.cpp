/*
 * Formats an ad's paid value as one line, with the amount left in micros.
 */
#include "game/ads/PaidLine.h"

#include <fmt/format.h>

#include "game/Layer.h"

namespace game {

std::string paidLine(std::string_view label, const AdValue& value) {
    return fmt::format("{0} (currency: {1}, value: {2}", label, value.currencyCode, value.valueMicros);
}

}  // namespace game
