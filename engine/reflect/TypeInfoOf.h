#pragma once
// typeInfoOf<T>(): the registered description of T, or a bare one made on
// first use for types that were never registered (defined in code only).
#include "engine/reflect/TypeInfo.h"

#include <type_traits>

namespace engine {

class Collider;
struct Collision;

namespace detail {
template <typename F>
using ComponentCall = F Component::*;

// Which engine calls T has code of its own for: &T::Update names Component's
// own (do-nothing) function only when no class between them overrides it.
// Any doubt (an overload set, a hidden name) counts as code of its own.
#define HR_OWN_CALL(member, signature, bit)                                                          \
    if constexpr (requires { &T::member; }) {                                                        \
        if constexpr (!std::is_same_v<decltype(&T::member), ComponentCall<signature>>) calls |= bit; \
    } else {                                                                                         \
        calls |= bit;                                                                                \
    }

template <typename T>
constexpr unsigned frameCallsOf() {
    unsigned calls = 0;
    HR_OWN_CALL(Update, void(), kCallsUpdate)
    HR_OWN_CALL(LateUpdate, void(), kCallsLateUpdate)
    HR_OWN_CALL(FixedUpdate, void(), kCallsFixedUpdate)
    HR_OWN_CALL(OnTriggerEnter, void(Collider&), kCallsTriggerEnter)
    HR_OWN_CALL(OnTriggerStay, void(Collider&), kCallsTriggerStay)
    HR_OWN_CALL(OnTriggerExit, void(Collider&), kCallsTriggerExit)
    HR_OWN_CALL(OnCollisionEnter, void(const Collision&), kCallsCollisionEnter)
    return calls;
}
#undef HR_OWN_CALL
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
