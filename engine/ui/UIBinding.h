#pragma once
// A button's (or any UI event's) call as the scene file writes it: on the
// target object, the first component of the named type, the named operation,
// with an optional argument in text form ("3", "0.5", "true", "Level_2").
// The component "GameObject" reaches the object itself: "SetActive" with
// "true" or "false".
//
//   {"target": "Canvas/Menu", "component": "MainMenuHandler", "operation": "MenuPlayBt"}
//
// A scene file whose binding names an unknown component type, a component the
// target lacks, an unknown operation or an argument that doesn't fit is
// refused. At run time a binding whose target is gone (or whose operation
// can't be called) logs one line and is skipped.
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {

class GameObject;
class LoadContext;

struct UIBinding {
    Handle<GameObject> target;
    std::string component;
    std::string operation;
    std::string argument;
};

template <typename T, typename>
struct FieldCodec;
template <>
struct FieldCodec<UIBinding, void> {
    static std::string label();
    static bool load(UIBinding& out, const nlohmann::json& v, LoadContext& ctx);
    static nlohmann::json save(const UIBinding& v);
    static void remap(UIBinding& v, const RefRemap& map);
};

// Whether the binding can be called on `target`; `error` says why not.
bool checkBinding(const GameObject& target, const UIBinding& binding, std::string& error);
// Calls it; false (after one log line naming `where`) when it can't be called.
bool invokeBinding(const UIBinding& binding, std::string_view where);
// Calls each in order; a faulty one doesn't stop the rest.
void invokeBindings(const std::vector<UIBinding>& bindings, std::string_view where);

}  // namespace engine
