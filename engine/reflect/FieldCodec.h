/*
 * Picks, at compile time and by the C++ type of a field, the FieldCodec that turns JSON into that
 * type and back. Codecs for lists, watched fields and records pass the work on to the codecs of
 * what they contain, so nested values need no code of their own. A load reports faults to its
 * LoadContext and returns false. References are only noted during the load and filled in by a
 * deferred step, so the handle being loaded must stay at the same address until that step has run.
 * Codecs whose type may hold references also have a remap, and codecHasRefs tells whether one
 * exists.
 */
#pragma once
// How each kind of field value is read from a scene file, copied, remapped
// when a hierarchy is copied, and read back as JSON.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/io/JsonText.h"
#include "engine/reflect/LoadContext.h"
#include "engine/reflect/TypeInfo.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

using nlohmann::json;

// Enumerations readable by name: declare
//   inline const EnumTable& hrEnumTable(MyEnum*) { static const EnumTable t{{"A", 0}, ...}; return t; }
// next to the enum. Without a table an enum is read as its number.
using EnumTable = std::vector<std::pair<std::string, int>>;

template <typename T, typename = void>
struct HasEnumTable : std::false_type {};
// Chosen when a call to hrEnumTable with an E* compiles. Argument-dependent lookup finds the
// function in the enum's own namespace, as with CameraClearFlags. The answer is fixed at the first
// use for an enum, so the table function must be declared before that.
template <typename T>
struct HasEnumTable<T, std::void_t<decltype(hrEnumTable(static_cast<T*>(nullptr)))>> : std::true_type {};

bool parseColor(const json& v, glm::vec4& out, std::string& error);
bool parseFloatArray(const json& v, float* out, int n, std::string& error);

// The second parameter gives the enum, watched and record codecs a place for their enable_if
// conditions. The general template has no body, so a field type that matches no codec stops the
// build instead of failing at run time.
template <typename T, typename = void>
struct FieldCodec;

template <typename T>
struct HandleTraits : std::false_type {};
template <typename T>
struct HandleTraits<Handle<T>> : std::true_type {
    using Target = T;
};
template <typename T>
struct VectorTraits : std::false_type {};
template <typename T, typename A>
struct VectorTraits<std::vector<T, A>> : std::true_type {
    using Element = T;
};

// Declared early because the list codec asks this question, while the answer depends on
// CodecRemaps, which looks into the codecs and so comes after them.
template <typename T>
constexpr bool codecHasRefs();

// Watched fields (wrappers that count writes, such as PhysicsField) are read
// and written as the value they hold.
template <typename T, typename = void>
struct IsWatchedField : std::false_type {};
// A nested type named WatchedValue is the mark of a watched field. The codec further down also
// needs a value() function and assignment from a WatchedValue.
template <typename T>
struct IsWatchedField<T, std::void_t<typename T::WatchedValue>> : std::true_type {};

// Without the exclusions a handle, vector or watched field would match the record codec as well as
// its own. std::string and the glm types are classes too and pass this test, but their full
// specialisations take precedence over the record codec.
template <typename T>
struct IsRecordType
    : std::bool_constant<std::is_class_v<T> && !HandleTraits<T>::value && !VectorTraits<T>::value &&
                         !IsWatchedField<T>::value> {};

template <>
struct FieldCodec<int> {
    static std::string label() { return "an integer"; }
    static bool load(int& out, const json& v, LoadContext& ctx) {
        if (v.is_number_integer()) {
            // Read into a wider type first so that the range test sees the number before it is
            // narrowed: 3000000000 is above 2147483647 and is refused. A value written as 3.0 is
            // stored as floating point and does not get this far.
            auto n = v.get<long long>();
            if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) {
                ctx.error("integer " + describeJson(v) + " is out of range");
                return false;
            }
            out = static_cast<int>(n);
            return true;
        }
        ctx.error("expected an integer, got " + describeJson(v));
        return false;
    }
    static json save(const int& v) { return v; }
};

template <>
struct FieldCodec<float> {
    static std::string label() { return "a number"; }
    static bool load(float& out, const json& v, LoadContext& ctx) {
        if (v.is_number()) {
            double d = v.get<double>();
            if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) {
                ctx.error("number " + describeJson(v) + " is outside the float range");
                return false;
            }
            out = static_cast<float>(d);
            return true;
        }
        ctx.error("expected a number, got " + describeJson(v));
        return false;
    }
    // The json holds a double, so 0.1f is written as 0.10000000149011612; reading that back gives
    // the same float.
    static json save(const float& v) { return v; }
};

template <>
struct FieldCodec<double> {
    static std::string label() { return "a number"; }
    static bool load(double& out, const json& v, LoadContext& ctx) {
        float f = 0;
        // Borrows the float codec for its type and range checks, so a double field also refuses
        // 1e39. The value itself is then read again from the JSON, because `f` has already lost
        // precision.
        if (!FieldCodec<float>::load(f, v, ctx)) return false;
        out = v.get<double>();
        return true;
    }
    static json save(const double& v) { return v; }
};

template <>
struct FieldCodec<bool> {
    static std::string label() { return "true or false"; }
    static bool load(bool& out, const json& v, LoadContext& ctx) {
        // There is no conversion from other kinds: 0, 1 and "true" are all refused.
        if (v.is_boolean()) {
            out = v.get<bool>();
            return true;
        }
        ctx.error("expected true or false, got " + describeJson(v));
        return false;
    }
    static json save(const bool& v) { return v; }
};

template <>
struct FieldCodec<std::string> {
    static std::string label() { return "a text"; }
    static bool load(std::string& out, const json& v, LoadContext& ctx) {
        if (v.is_string()) {
            out = v.get<std::string>();
            return true;
        }
        ctx.error("expected a text, got " + describeJson(v));
        return false;
    }
    static json save(const std::string& v) { return v; }
};

// Shared by the vector types that are plain lists of N numbers. V must allow indexing from 0 to N
// - 1.
template <int N, typename V>
struct VecCodec {
    static std::string label() { return "a list of " + std::to_string(N) + " numbers"; }
    static bool load(V& out, const json& v, LoadContext& ctx) {
        std::string err;
        // parseFloatArray may stop halfway, so it fills a temporary and `out` keeps its old value
        // when any element is bad.
        float tmp[N];
        if (!parseFloatArray(v, tmp, N, err)) {
            ctx.error(err);
            return false;
        }
        for (int i = 0; i < N; ++i) out[i] = tmp[i];
        return true;
    }
    static json save(const V& v) {
        json a = json::array();
        for (int i = 0; i < N; ++i) a.push_back(v[i]);
        return a;
    }
};
template <>
struct FieldCodec<glm::vec2> : VecCodec<2, glm::vec2> {};
template <>
struct FieldCodec<glm::vec3> : VecCodec<3, glm::vec3> {};

// Four numbers, or a colour "#rrggbb" / "#rrggbbaa".
template <>
struct FieldCodec<glm::vec4> {
    static std::string label() { return "four numbers or a colour \"#rrggbb\""; }
    static bool load(glm::vec4& out, const json& v, LoadContext& ctx) {
        std::string err;
        // No temporary is needed here, since parseColor assigns `out` only once the whole value
        // has been read.
        if (!parseColor(v, out, err)) {
            ctx.error(err);
            return false;
        }
        return true;
    }
    // Written as four numbers even when it was read from a colour text, so "#ff8000" comes back as
    // roughly [1, 0.502, 0, 1].
    static json save(const glm::vec4& v) { return json::array({v.x, v.y, v.z, v.w}); }
};

// Rotation written as Euler angles in degrees [x, y, z].
template <>
struct FieldCodec<glm::quat> {
    static std::string label() { return "Euler angles [x, y, z] in degrees"; }
    static bool load(glm::quat& out, const json& v, LoadContext& ctx);
    static json save(const glm::quat& v);
};

template <typename E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static std::string label() { return "one of the names of the list"; }
    static bool load(E& out, const json& v, LoadContext& ctx) {
        if constexpr (HasEnumTable<E>::value) {
            const EnumTable& table = hrEnumTable(static_cast<E*>(nullptr));
            if (v.is_string()) {
                // Names must match exactly, including case. Where a name is listed twice, the
                // first entry wins.
                for (const auto& [name, value] : table)
                    if (name == v.get<std::string>()) {
                        out = static_cast<E>(value);
                        return true;
                    }
                std::string names;
                for (const auto& entry : table) names += (names.empty() ? "" : ", ") + entry.first;
                ctx.error("unknown value " + describeJson(v) + " (one of: " + names + ")");
                return false;
            }
        }
        // Numbers are accepted with or without a table. A text gets here only when the enum has no
        // table, and then falls through to the error.
        if (v.is_number_integer()) {
            out = static_cast<E>(v.get<int>());
            return true;
        }
        ctx.error("expected a name or number, got " + describeJson(v));
        return false;
    }
    static json save(const E& v) {
        if constexpr (HasEnumTable<E>::value) {
            // Where two names share a value, the one listed first is written. A value that no
            // entry lists is written as its number, which load accepts.
            for (const auto& [name, value] : hrEnumTable(static_cast<E*>(nullptr)))
                if (value == static_cast<int>(v)) return name;
        }
        return static_cast<int>(v);
    }
};

// A reference: "Path/To/Object", {"path": ..., "component": "Type"},
// {"template": "Name"} or null.
template <typename T>
struct FieldCodec<Handle<T>> {
    static std::string label() { return "a reference"; }
    static bool load(Handle<T>& out, const json& v, LoadContext& ctx) {
        // Emptied first, so null, a value of the wrong kind and a reference that later fails to
        // resolve all leave an empty handle, not the old target.
        out.reset();
        if (v.is_null()) return true;
        if (!v.is_string() && !v.is_object()) {
            ctx.error("expected a reference (object path or {\"template\": name}), got " + describeJson(v));
            return false;
        }
        Handle<T>* target = &out;
        // The step may run after this call has returned, so it holds its own copy of `v` and
        // reports through `c`; `ctx` may be a PrefixedContext local to the caller and gone by
        // then. PrefixedContext::defer puts the field name back in front of messages. The result
        // of load therefore covers only the kind of the value, and a path that leads nowhere is
        // reported from inside the step.
        ctx.defer([target, v](LoadContext& c) {
            std::string err;
            GameObject* go = c.resolveObject(v, err);
            if (!go) {
                c.error(err);
                return;
            }
            if constexpr (std::is_same_v<T, GameObject>) {
                *target = go;
            } else if constexpr (std::is_same_v<T, Transform>) {
                *target = &go->transform();
            } else {
                T* comp = nullptr;
                // `v` is const inside the lambda, and indexing a const json with a missing key is
                // undefined, so contains() has to come first.
                if (v.is_object() && v.contains("component")) {
                    const TypeInfo* wanted = v["component"].is_string()
                                                 ? TypeRegistry::instance().find(v["component"].get<std::string>())
                                                 : nullptr;
                    if (!wanted) {
                        c.error("unknown component type " + describeJson(v["component"]));
                        return;
                    }
                    // The cast also gives null when the named component exists but is not a T, so
                    // one test covers both an absent component and one of the wrong type.
                    comp = dynamic_cast<T*>(go->GetComponent(*wanted));
                    if (!comp) {
                        c.error("object \"" + go->path() + "\" has no " + wanted->name + " of the field's type");
                        return;
                    }
                } else {
                    comp = go->GetComponent<T>();
                    if (!comp) {
                        c.error("object \"" + go->path() + "\" has no " + typeInfoOf<T>().name);
                        return;
                    }
                }
                *target = comp;
            }
        });
        return true;
    }
    // A component is written as the path of its object, without its type name; load then finds it
    // again through the field's own type T. An empty handle becomes null, which load accepts.
    static json save(const Handle<T>& v) {
        if (!v) return nullptr;
        if constexpr (std::is_same_v<T, GameObject>)
            return v->path();
        else
            return v->gameObject().path();
    }
    static void remap(Handle<T>& v, const RefRemap& map) {
        // The map deals in Object pointers, so casting its result back to T relies on it returning
        // the same object or a copy of the same type. Empty handles are left alone.
        if (T* p = v.get()) v = static_cast<T*>(map(static_cast<Object*>(p)));
    }
};

template <typename T>
struct FieldCodec<std::vector<T>> {
    static std::string label() { return "a list"; }
    static bool load(std::vector<T>& out, const json& v, LoadContext& ctx) {
        if (!v.is_array()) {
            ctx.error("expected a list, got " + describeJson(v));
            return false;
        }
        // The old contents are dropped, not merged. A bad element keeps its place with a default
        // value: [1, "x", 3] read into a list of int leaves 1, 0, 3 and returns false.
        out.clear();
        out.resize(v.size());  // sized once, so deferred references keep their place
        bool ok = true;
        for (std::size_t i = 0; i < v.size(); ++i) {
            std::string where(1, '[');  // built by appends: GCC 12 misreads "[" + std::string
            where += std::to_string(i);
            where += ']';
            // Steps add up from the inside out: a fault in the third element of a field `points`
            // is reported as "points: [2]: ...".
            PrefixedContext indexed(ctx, where);
            ok = FieldCodec<T>::load(out[i], v[i], indexed) && ok;
        }
        return ok;
    }
    static json save(const std::vector<T>& v) {
        json a = json::array();
        for (const auto& e : v) a.push_back(FieldCodec<T>::save(e));
        return a;
    }
    static void remap(std::vector<T>& v, const RefRemap& map) {
        // This remap exists for every list, so codecHasRefs is true even for a list of float; the
        // test here drops the loop for elements that have no remap, where the call would not
        // compile.
        if constexpr (codecHasRefs<T>())
            for (auto& e : v) FieldCodec<T>::remap(e, map);
    }
};

template <typename T>
struct FieldCodec<T, std::enable_if_t<IsWatchedField<T>::value>> {
    using Value = typename T::WatchedValue;
    static std::string label() { return FieldCodec<Value>::label(); }
    static bool load(T& out, const json& v, LoadContext& ctx) {
        // Starts from the present value, so a failed load, or a record that names only some
        // fields, keeps the rest. The wrapper is then assigned once as a whole.
        Value value = out.value();
        const bool ok = FieldCodec<Value>::load(value, v, ctx);
        out = std::move(value);  // what was read, as a plain field would keep it
        return ok;
    }
    static json save(const T& v) { return FieldCodec<Value>::save(v.value()); }
};

// Records: plain structs registered with HR_RECORD, read as JSON objects.
template <typename T>
struct FieldCodec<T, std::enable_if_t<IsRecordType<T>::value>> {
    static std::string label() { return "a record"; }
    static bool load(T& out, const json& v, LoadContext& ctx);
    static json save(const T& v);
    // Present for every record, whether or not it has reference fields, so codecHasRefs is true
    // for all of them; remapRecordFields skips the fields that have nothing to remap.
    static void remap(T& v, const RefRemap& map);
};

template <typename T, typename = void>
struct CodecRemaps : std::false_type {};
// Taking the address works only while a codec has a single remap. A second overload would make it
// ambiguous, and the type would silently count as holding no references.
template <typename T>
struct CodecRemaps<T, std::void_t<decltype(&FieldCodec<T>::remap)>> : std::true_type {};

template <typename T>
constexpr bool codecHasRefs() {
    return CodecRemaps<T>::value;
}

// Reads, copies, remaps and saves a record through its registered fields.
bool loadRecordFields(const TypeInfo& type, void* self, const json& v, LoadContext& ctx);
json saveRecordFields(const TypeInfo& type, const void* self);
void remapRecordFields(const TypeInfo& type, void* self, const RefRemap& map);

// These three pass the address and the TypeInfo of the same T, which the untyped `self` pointer
// depends on: the field functions cannot check what it points to.
template <typename T>
bool FieldCodec<T, std::enable_if_t<IsRecordType<T>::value>>::load(
    T& out, const json& v, LoadContext& ctx) {
    return loadRecordFields(typeInfoOf<T>(), &out, v, ctx);
}
template <typename T>
json FieldCodec<T, std::enable_if_t<IsRecordType<T>::value>>::save(
    const T& v) {
    return saveRecordFields(typeInfoOf<T>(), &v);
}
template <typename T>
void FieldCodec<T, std::enable_if_t<IsRecordType<T>::value>>::remap(
    T& v, const RefRemap& map) {
    remapRecordFields(typeInfoOf<T>(), &v, map);
}

}  // namespace engine
