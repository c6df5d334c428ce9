#include "game/rescue/WorkingCheck.h"

#include "engine/reflect/Reflect.h"

namespace engine {

HR_REGISTER_TYPE(WorkingCheck, [](auto& t) { t.field("once", &WorkingCheck::once); });

// TODO(working zone): being written.
void WorkingCheck::OnEnable() {}

}  // namespace engine
