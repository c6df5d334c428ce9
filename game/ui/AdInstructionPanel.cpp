/*
 * Registers the component with an empty field list, since it holds no data.
 */
#include "game/ui/AdInstructionPanel.h"

#include "engine/reflect/Reflect.h"

namespace engine {

HR_REGISTER_TYPE(AdInstructionPanel, [](auto&) {});

}  // namespace engine
