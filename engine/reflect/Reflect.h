/*
 * Fills the TypeInfo of a C++ type from a short description in code. A registration macro defines
 * a static constant whose initialiser calls registerType; that sets the basic facts, lets the
 * given function add fields and operations through TypeBuilder, and publishes the result last. The
 * builder hides the concrete types behind std::function objects, so loaders and callers can work
 * with void* or Component& and a name.
 */
#pragma once
// Registering a type:
//
//   HR_REGISTER_TYPE(GameManager, [](auto& t) {
//       t.field("LevelCount", &GameManager::LevelCount);
//       t.op("GameCompleted", &GameManager::GameCompleted);
//   });
//
// in the type's .cpp file. Derived types name their base with t.template base<B>().
// Records (plain structs used as field values) use HR_REGISTER_RECORD.
#include "engine/reflect/FieldCodec.h"
#include "engine/reflect/TypeInfo.h"

#include <string>
#include <type_traits>

namespace engine {

template <typename T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    // Stores the address of the base's registry entry, which is created empty if the base has not
    // registered yet. Registration later fills that same entry, so the order of the two
    // registrations does not matter.
    template <typename B>
    TypeBuilder& base() {
        static_assert(std::is_base_of_v<B, T>);
        info_.base = &typeInfoOf<B>();
        return *this;
    }

    // The member may belong to a base class C of T. The lambdas keep only the member pointer and
    // recover the object from the void* they are given.
    template <typename F, typename C>
    TypeBuilder& field(const char* name, F C::*member) {
        static_assert(std::is_base_of_v<C, T> || std::is_same_v<C, T>);
        FieldInfo f;
        f.name = name;
        f.label = FieldCodec<F>::label();
        f.load = [member](void* self, const json& v, LoadContext& ctx) {
            return FieldCodec<F>::load(cast(self)->*member, v, ctx);
        };
        f.copy = [member](const void* from, void* to) { cast(to)->*member = ccast(from)->*member; };
        // When the codec has no remap the function stays empty, and remapRecordFields and the
        // refFields list use that emptiness to skip the field.
        if constexpr (codecHasRefs<F>())
            f.remap = [member](void* self, const RefRemap& map) { FieldCodec<F>::remap(cast(self)->*member, map); };
        f.read = [member](const void* self) { return FieldCodec<F>::save(ccast(self)->*member); };
        info_.fields.push_back(std::move(f));
        return *this;
    }

    // The overloads pick an ArgKind from the method's signature and wrap the method to match. The
    // caller must pass an OpArg of that recorded kind, because std::get throws when the variant
    // holds another type: an operation taking a float needs a float, not an int.
    template <typename C>
    TypeBuilder& op(const char* name, void (C::*fn)()) {
        return addOp(name, ArgKind::None, [fn](Component& self, const OpArg&) { (down(self).*fn)(); });
    }
    template <typename C>
    TypeBuilder& op(const char* name, void (C::*fn)(int)) {
        return addOp(name, ArgKind::Int, [fn](Component& self, const OpArg& a) { (down(self).*fn)(std::get<int>(a)); });
    }
    template <typename C>
    TypeBuilder& op(const char* name, void (C::*fn)(float)) {
        return addOp(name, ArgKind::Float,
                     [fn](Component& self, const OpArg& a) { (down(self).*fn)(std::get<float>(a)); });
    }
    template <typename C>
    TypeBuilder& op(const char* name, void (C::*fn)(bool)) {
        return addOp(name, ArgKind::Bool, [fn](Component& self, const OpArg& a) { (down(self).*fn)(std::get<bool>(a)); });
    }
    template <typename C>
    TypeBuilder& op(const char* name, void (C::*fn)(const std::string&)) {
        return addOp(name, ArgKind::String,
                     [fn](Component& self, const OpArg& a) { (down(self).*fn)(std::get<std::string>(a)); });
    }
    template <typename C>
    TypeBuilder& op(const char* name, void (C::*fn)(std::string)) {
        return addOp(name, ArgKind::String,
                     [fn](Component& self, const OpArg& a) { (down(self).*fn)(std::get<std::string>(a)); });
    }

private:
    // For components the void* must have been made from a Component*, not from a T*. Going back
    // through Component first lets the compiler adjust the address when Component is not at the
    // start of T.
    static T* cast(void* self) {
        if constexpr (std::is_base_of_v<Component, T>)
            return static_cast<T*>(static_cast<Component*>(self));
        else
            return static_cast<T*>(self);
    }
    static const T* ccast(const void* self) {
        if constexpr (std::is_base_of_v<Component, T>)
            return static_cast<const T*>(static_cast<const Component*>(self));
        else
            return static_cast<const T*>(self);
    }
    static T& down(Component& self) {
        if constexpr (std::is_base_of_v<Component, T>)
            return static_cast<T&>(self);
        else
            return *static_cast<T*>(nullptr);
    }
    TypeBuilder& addOp(const char* name, ArgKind kind, std::function<void(Component&, const OpArg&)> call) {
        static_assert(std::is_base_of_v<Component, T>, "operations belong to components");
        info_.ops.push_back(OpInfo{name, kind, std::move(call)});
        return *this;
    }
    TypeInfo& info_;
};

// Changes the same entry that typeInfoOf hands out, so pointers taken earlier see the registered
// data. The name must be set before publish, which uses it as the key. The result is always true
// and only gives the macros a value to initialise with.
template <typename T, typename Fn>
bool registerType(const char* name, Fn&& describe) {
    TypeInfo& info = const_cast<TypeInfo&>(typeInfoOf<T>());
    info.name = name;
    info.registered = true;
    info.isComponent = std::is_base_of_v<Component, T>;
    // Abstract components and plain records get no factory. Any other component needs a default
    // constructor, or this does not compile.
    if constexpr (std::is_base_of_v<Component, T> && !std::is_abstract_v<T>)
        info.create = [] { return std::unique_ptr<Component>(new T()); };
    else
        info.create = nullptr;
    TypeBuilder<T> builder(info);
    describe(builder);
    TypeRegistry::instance().publish(info);
    return true;
}

}  // namespace engine

#define HR_REFLECT_CAT2(a, b) a##b
#define HR_REFLECT_CAT(a, b) HR_REFLECT_CAT2(a, b)
// The type is registered under its name exactly as written here, including any namespace. The
// variable arguments let the lambda contain commas outside parentheses.
#define HR_REGISTER_TYPE(T, ...) \
    static const bool HR_REFLECT_CAT(hrRegistered_, __LINE__) = ::engine::registerType<T>(#T, __VA_ARGS__)
#define HR_REGISTER_TYPE_NAMED(T, NAME, ...) \
    static const bool HR_REFLECT_CAT(hrRegistered_, __LINE__) = ::engine::registerType<T>(NAME, __VA_ARGS__)
#define HR_REGISTER_RECORD(T, ...) HR_REGISTER_TYPE(T, __VA_ARGS__)
