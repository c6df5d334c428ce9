#pragma once
// Runs one engine call on a component; a failure in game code is logged with
// the component, the call and the object, and the frame goes on.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"

#include <exception>

namespace engine {

template <typename Fn>
void guardedCall(Component& c, const char* call, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Log::errorf("{} in {}.{} on '{}'", e.what(), c.typeName(), call, c.gameObject().name());
    } catch (...) {
        Log::errorf("unknown failure in {}.{} on '{}'", c.typeName(), call, c.gameObject().name());
    }
}

}  // namespace engine
