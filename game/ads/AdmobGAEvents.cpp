/*
 * Translates ad events to their names and back through one table generated from the event macro
 * list, with the enum value as table index.
 */
#include "game/ads/AdmobGAEvents.h"

#include <array>

#include "game/Layer.h"

namespace game {
namespace {

constexpr std::array<std::string_view, kAdmobGAEventCount> kNames = {
#define HR_ADMOB_GA_EVENT_NAME(name) #name,
    HR_ADMOB_GA_EVENTS(HR_ADMOB_GA_EVENT_NAME)
#undef HR_ADMOB_GA_EVENT_NAME
};

}  // namespace

// A negative value turns into a huge index, so the single upper bound check also catches it and
// gives an empty name.
std::string_view admobGAEventName(AdmobGAEvents event) {
    const auto i = static_cast<std::size_t>(static_cast<int>(event));
    return i < kNames.size() ? kNames[i] : std::string_view{};
}

std::optional<AdmobGAEvents> admobGAEventByName(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<AdmobGAEvents>(i);
    return std::nullopt;
}

}  // namespace game
