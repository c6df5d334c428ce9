#pragma once
// On the result panels: what the player gets told when one opens. The
// completion panel shows the coins the level paid and the time it took; the
// failure panel says why the level failed.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Text;
}  // namespace engine
#include "game/Layer.h"

namespace game {

class ResultSummary : public Behaviour {
public:
    Handle<Text> coinsText;  // "+1800", or "0" for a level played again
    Handle<Text> timeText;   // "1:23"

    void OnEnable() override;

    // Whole seconds as minutes and seconds: 83.4 -> "1:23".
    static std::string clock(float seconds);
};

class FailReason : public Behaviour {
public:
    Handle<Text> reasonText;
    static constexpr const char* kUnknown = "The rescue could not be finished.";

    void OnEnable() override;
};

}  // namespace game
