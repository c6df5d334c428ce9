/*
 * Passes its object to DontDestroyOnLoad in Start, so it outlives scene changes.
 */
#include "game/util/DontDestroy.h"

#include "engine/core/Engine.h"
#include "engine/reflect/Reflect.h"

#include "game/Layer.h"

namespace game {

HR_REGISTER_TYPE(DontDestroy, [](auto&) {});

void DontDestroy::Start() { DontDestroyOnLoad(gameObject()); }

}  // namespace game
