/*
 * Forwards an event's bare name to whichever analytics service is current at the call.
 */
#include "game/ads/CustomAnalytics.h"

#include "packages/analytics/AnalyticsService.h"

namespace engine {

void CustomAnalytics::LogEvent(std::string_view name) { AnalyticsService::current().LogEvent(name); }

}  // namespace engine
