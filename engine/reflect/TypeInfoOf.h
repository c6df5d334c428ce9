#pragma once
// typeInfoOf<T>(): the registered description of T, or a bare one made on
// first use for types that were never registered (defined in code only).
#include "engine/reflect/TypeInfo.h"

#include <type_traits>

namespace engine {

namespace detail {
// Whether T has per-frame code of its own: &T::Update names Component's own
// (do-nothing) function only when no class between them overrides it. Any
// doubt (an overload set, a hidden name) counts as code of its own.
template <typename T>
constexpr unsigned frameCallsOf() {
    unsigned calls = 0;
    if constexpr (requires { &T::Update; }) {
        if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) calls |= kCallsUpdate;
    } else {
        calls |= kCallsUpdate;
    }
    if constexpr (requires { &T::LateUpdate; }) {
        if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) calls |= kCallsLateUpdate;
    } else {
        calls |= kCallsLateUpdate;
    }
    if constexpr (requires { &T::FixedUpdate; }) {
        if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) calls |= kCallsFixedUpdate;
    } else {
        calls |= kCallsFixedUpdate;
    }
    return calls;
}
}  // namespace detail

template <typename T>
const TypeInfo& typeInfoOf() {
    static const TypeInfo* cached = [] {
        TypeInfo& info = TypeRegistry::instance().obtain(typeid(T));
        if (!info.create) {
            if constexpr (std::is_base_of_v<Component, T> && std::is_default_constructible_v<T> &&
                          !std::is_abstract_v<T>) {
                info.create = [] { return std::unique_ptr<Component>(new T()); };
            }
            info.isComponent = std::is_base_of_v<Component, T>;
            if (info.name.empty()) info.name = typeid(T).name();
        }
        if constexpr (std::is_base_of_v<Component, T>) info.frameCalls = detail::frameCallsOf<T>();
        return &info;
    }();
    return *cached;
}

}  // namespace engine
