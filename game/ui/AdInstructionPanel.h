#pragma once
// Marks the instruction panel that ads are placed around; it does nothing of
// its own.
#include "engine/core/Component.h"

namespace engine {

class AdInstructionPanel : public Behaviour {};

}  // namespace engine
