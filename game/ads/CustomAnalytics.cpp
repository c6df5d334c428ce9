/*
 * Forwards an event name, without parameters, to whichever analytics service is current at the
 * time of the call.
 */
#include "game/ads/CustomAnalytics.h"

#include "packages/analytics/AnalyticsService.h"

#include "game/Layer.h"

namespace game {

void CustomAnalytics::LogEvent(std::string_view name) { AnalyticsService::current().LogEvent(name); }

}  // namespace game
