// Registers the engine's own core types.
#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"

namespace engine {
HR_REGISTER_TYPE(Transform, [](auto&) {});
}
