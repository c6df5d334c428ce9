#pragma once
// Marks the instruction panel that ads are placed around; it does nothing of
// its own.
#include "engine/core/Component.h"

#include "game/Layer.h"

namespace game {

class AdInstructionPanel : public Behaviour {};

}  // namespace game
