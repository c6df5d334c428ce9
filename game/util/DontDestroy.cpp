/*
 * Registers its object in Start(), so a scene load before then still destroys it.
 */
#include "game/util/DontDestroy.h"

#include "engine/core/Engine.h"
#include "engine/reflect/Reflect.h"

namespace engine {

HR_REGISTER_TYPE(DontDestroy, [](auto&) {});

void DontDestroy::Start() { DontDestroyOnLoad(gameObject()); }

}  // namespace engine
