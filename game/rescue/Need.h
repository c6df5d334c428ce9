#pragma once
// The guard for references a rescue operation may find missing (a scene
// field left empty, an object destroyed, a component not on its object): the
// object, or null after one report in the operation's own words. Callers skip
// the part that needs it and carry on; an operation never throws for a
// missing piece of the scene.
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include "game/Layer.h"

namespace game {

// `object`, or null after `report(name)` has said that `name` is missing.
// `report` is any callable taking the name of the missing piece.
template <typename T, typename Report>
T* need(T* object, std::string_view name, const Report& report) {
    if (!object) report(name);
    return object;
}

template <typename T, typename Report>
T* need(const Handle<T>& ref, std::string_view name, const Report& report) {
    return need(ref.get(), name, report);
}

// The component `C` on the object `ref` points at, or null after a report
// naming the object when it is missing, or the component when the object
// lacks it.
template <typename C, typename Report>
C* needComponent(const Handle<GameObject>& ref, std::string_view name, std::string_view componentName,
                 const Report& report) {
    GameObject* object = need(ref, name, report);
    return object ? need(object->GetComponent<C>(), componentName, report) : nullptr;
}

}  // namespace game
