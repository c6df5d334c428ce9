#pragma once
// typeInfoOf<T>(): the registered description of T, or a bare one made on
// first use for types that were never registered (defined in code only).
#include "engine/reflect/TypeInfo.h"

#include <type_traits>

namespace engine {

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
        return &info;
    }();
    return *cached;
}

}  // namespace engine
