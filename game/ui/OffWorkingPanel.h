#pragma once
// On the working panel of a rescue level: the panel closes itself 5 seconds
// after it opens and moves the rescue steps on (GameManager::NextWorking).
// A panel closed by anything else before then moves nothing.
#include "engine/core/Component.h"

#include "game/Layer.h"

namespace game {

class OffWorkingPanel : public Behaviour {
public:
    static constexpr float kShownFor = 5.0f;

    void OnEnable() override;
    void OnDisable() override;
    void OffIt();
};

}  // namespace game
