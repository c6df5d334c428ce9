/*
 * Gives scene buttons operations without arguments that log fixed event names. They all go through
 * LogEvent, which hands the name on to CustomAnalytics.
 */
#include "game/ads/GAnalytics.h"

#include "engine/core/Engine.h"
#include "engine/reflect/Reflect.h"
#include "game/ads/CustomAnalytics.h"

#include "game/Layer.h"

namespace game {

Handle<GAnalytics> GAnalytics::Instance;

void GAnalytics::Awake() {
    // A later copy does not replace an Instance that is still set, yet it is kept across scene
    // loads like the first.
    if (!Instance) Instance = this;
    DontDestroyOnLoad(gameObject());
}

void GAnalytics::LogEvent(const std::string& Message) { CustomAnalytics::LogEvent(Message); }

void GAnalytics::OpenGarageEventLog() { LogEvent("OpenGarage"); }
void GAnalytics::OpenShopEventLog() { LogEvent("OpenShop"); }
void GAnalytics::PauseEventLog() { LogEvent("GamePaused"); }
void GAnalytics::BackToMenuFromMissionResultEventLog() { LogEvent("BackToMenuFromMission"); }
void GAnalytics::NextFromMissionResultEventLog() { LogEvent("NextMissionFromGameOver"); }

// Bindings find the operations by these strings, so a renamed entry no longer matches a button
// bound to the old name.
HR_REGISTER_TYPE(GAnalytics, [](auto& t) {
    t.op("LogEvent", &GAnalytics::LogEvent);
    t.op("OpenGarageEventLog", &GAnalytics::OpenGarageEventLog);
    t.op("OpenShopEventLog", &GAnalytics::OpenShopEventLog);
    t.op("PauseEventLog", &GAnalytics::PauseEventLog);
    t.op("BackToMenuFromMissionResultEventLog", &GAnalytics::BackToMenuFromMissionResultEventLog);
    t.op("NextFromMissionResultEventLog", &GAnalytics::NextFromMissionResultEventLog);
});

}  // namespace game
