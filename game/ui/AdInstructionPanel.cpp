/*
 * Registers the panel marker, which has no fields to set.
 */
#include "game/ui/AdInstructionPanel.h"

#include "engine/reflect/Reflect.h"

#include "game/Layer.h"

namespace game {

HR_REGISTER_TYPE(AdInstructionPanel, [](auto&) {});

}  // namespace game
