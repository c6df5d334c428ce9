#pragma once
// Marks a screen without native ads: it only says so on the log.
#include "engine/core/Component.h"

#include "game/Layer.h"

namespace game {

class HideNative : public Behaviour {
public:
    void Start() override;
};

}  // namespace game
