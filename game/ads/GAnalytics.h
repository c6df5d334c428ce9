#pragma once
// The analytics object of the scenes: logs events by name, with a few
// operations for buttons. Every copy survives scene loads; the first one
// created is Instance.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string>

#include "game/Layer.h"

namespace game {

class GAnalytics : public Behaviour {
public:
    static Handle<GAnalytics> Instance;

    void Awake() override;

    void LogEvent(const std::string& Message);

    // For buttons bound in the scenes.
    void OpenGarageEventLog();                   // "OpenGarage"
    void OpenShopEventLog();                     // "OpenShop"
    void PauseEventLog();                        // "GamePaused"
    void BackToMenuFromMissionResultEventLog();  // "BackToMenuFromMission"
    void NextFromMissionResultEventLog();        // "NextMissionFromGameOver"
};

}  // namespace game
