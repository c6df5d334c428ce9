#pragma once
// Run-time descriptions of component and record types: a name, a factory,
// fields by name (set from scene files, copied by Instantiate, read by
// scripted runs) and operations by name (called by delayed calls, buttons,
// authored events and scripted runs).
#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <variant>
#include <vector>

namespace engine {

class Component;
class Object;
class LoadContext;

// Maps a referenced object of a copied hierarchy to its copy (or returns it
// unchanged when it lies outside the copied hierarchy).
using RefRemap = std::function<Object*(Object*)>;

struct FieldInfo {
    std::string name;
    std::string label;  // what the field holds, for messages
    // `self` is the Component* of a component type, or the record itself.
    std::function<bool(void* self, const nlohmann::json& value, LoadContext& ctx)> load;
    std::function<void(const void* from, void* to)> copy;
    std::function<void(void* self, const RefRemap& remap)> remap;  // empty when the field holds no references
    std::function<nlohmann::json(const void* self)> read;
};

enum class ArgKind { None, Int, Float, String, Bool };
using OpArg = std::variant<std::monostate, int, float, std::string, bool>;

struct OpInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    std::function<void(Component& self, const OpArg& arg)> call;
};

// The per-frame and contact calls a component type has code for (it overrides them).
constexpr unsigned kCallsUpdate = 1, kCallsLateUpdate = 2, kCallsFixedUpdate = 4;
constexpr unsigned kCallsTriggerEnter = 8, kCallsTriggerStay = 16, kCallsTriggerExit = 32, kCallsCollisionEnter = 64;
constexpr unsigned kAllFrameCalls = kCallsUpdate | kCallsLateUpdate | kCallsFixedUpdate | kCallsTriggerEnter |
                                    kCallsTriggerStay | kCallsTriggerExit | kCallsCollisionEnter;

struct TypeInfo {
    std::string name;
    std::type_index cppType = typeid(void);
    const TypeInfo* base = nullptr;
    bool isComponent = false;
    bool registered = false;  // false for types only known from code (tests)
    unsigned frameCalls = kAllFrameCalls;  // the engine makes only these calls each frame
    std::function<std::unique_ptr<Component>()> create;
    std::vector<FieldInfo> fields;  // own fields, in registration order
    std::vector<OpInfo> ops;        // own operations
    mutable std::vector<const FieldInfo*> allFieldsCache;
    mutable std::vector<const FieldInfo*> refFieldsCache;
    mutable bool fieldsCached = false;

    const FieldInfo* findField(std::string_view name) const;
    const OpInfo* findOp(std::string_view name) const;
    // Own and inherited fields, base first (worked out once, on first use
    // after registration is complete).
    const std::vector<const FieldInfo*>& allFields() const;
    // Only the fields that hold references.
    const std::vector<const FieldInfo*>& refFields() const;
    bool isA(const TypeInfo& other) const;
};

// Turns a text argument (from a button binding or a script line) into the
// operation's argument kind. Returns an empty optional with `error` set when
// it does not fit.
std::optional<OpArg> parseOpArg(ArgKind kind, std::string_view text, std::string& error);
const char* argKindName(ArgKind kind);

class TypeRegistry {
public:
    static TypeRegistry& instance();
    const TypeInfo* find(std::string_view name) const;
    const TypeInfo* find(std::type_index type) const;
    TypeInfo& obtain(std::type_index type);  // creates an unregistered entry when missing
    void publish(TypeInfo& info);            // makes `info` findable by name
    std::vector<const TypeInfo*> all() const;

private:
    std::map<std::type_index, std::unique_ptr<TypeInfo>> byType_;
    std::map<std::string, TypeInfo*, std::less<>> byName_;
};

template <typename T>
const TypeInfo& typeInfoOf();

}  // namespace engine

#include "engine/reflect/TypeInfoOf.h"
