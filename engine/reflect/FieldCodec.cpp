/*
 * Reads and writes the field values that need no template: number lists, colours, rotations and
 * whole records. The two parse functions return their message in a string for the caller to pass
 * on or replace, while the rotation and record functions report through the LoadContext. Records
 * are handled through the FieldInfo entries of their TypeInfo, whose stored functions do the work
 * for each field.
 */
#include "engine/reflect/FieldCodec.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace engine {

// Elements are stored as they pass, so a failure can leave `out` partly filled: [1, 2, "x"] with n
// = 3 stores two numbers, then returns false. Callers therefore pass a local array and copy it
// only on success.
bool parseFloatArray(const json& v, float* out, int n, std::string& error) {
    if (!v.is_array() || static_cast<int>(v.size()) != n) {
        error = "expected a list of " + std::to_string(n) + " numbers, got " + describeJson(v);
        return false;
    }
    for (int i = 0; i < n; ++i) {
        if (!v[static_cast<std::size_t>(i)].is_number()) {
            error = "expected a list of " + std::to_string(n) + " numbers, got " + describeJson(v);
            return false;
        }
        double d = v[static_cast<std::size_t>(i)].get<double>();
        // Tested before the cast, because converting a double beyond the float range is undefined.
        if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) {
            error = "number " + describeJson(v[static_cast<std::size_t>(i)]) + " is outside the float range";
            return false;
        }
        out[i] = static_cast<float>(d);
    }
    return true;
}

bool parseColor(const json& v, glm::vec4& out, std::string& error) {
    if (v.is_string()) {
        const std::string s = v.get<std::string>();
        // Alpha starts at 255 so that six digits give an opaque colour: "#ff8000" reads as 255,
        // 128, 0 and is stored as about (1, 0.502, 0, 1).
        unsigned r = 0, g = 0, b = 0, a = 255;
        const bool six = s.size() == 7 && s[0] == '#' && std::sscanf(s.c_str() + 1, "%2x%2x%2x", &r, &g, &b) == 3;
        const bool eight =
            s.size() == 9 && s[0] == '#' && std::sscanf(s.c_str() + 1, "%2x%2x%2x%2x", &r, &g, &b, &a) == 4;
        if (!six && !eight) {
            error = "expected a colour \"#rrggbb\" or \"#rrggbbaa\", got " + describeJson(v);
            return false;
        }
        out = glm::vec4(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f);
        return true;
    }
    if (v.is_array() && v.size() == 3) {
        float t[3];
        if (!parseFloatArray(v, t, 3, error)) return false;
        out = glm::vec4(t[0], t[1], t[2], 1.0f);
        return true;
    }
    float t[4];
    if (!parseFloatArray(v, t, 4, error)) {
        error = "expected four numbers or a colour \"#rrggbb\", got " + describeJson(v);
        return false;
    }
    out = glm::vec4(t[0], t[1], t[2], t[3]);
    return true;
}

bool FieldCodec<glm::quat>::load(glm::quat& out, const json& v, LoadContext& ctx) {
    glm::vec3 e;
    std::string err;
    float t[3];
    if (!parseFloatArray(v, t, 3, err)) {
        ctx.error("expected Euler angles [x, y, z] in degrees, got " + describeJson(v));
        return false;
    }
    e = {t[0], t[1], t[2]};
    out = quatFromEuler(e);
    return true;
}

json FieldCodec<glm::quat>::save(const glm::quat& v) {
    const glm::vec3 e = eulerFromQuat(v);
    return json::array({e.x, e.y, e.z});
}

bool loadRecordFields(const TypeInfo& type, void* self, const json& v, LoadContext& ctx) {
    if (!type.registered) {
        ctx.error("record type " + type.name + " is not registered");
        return false;
    }
    if (!v.is_object()) {
        ctx.error("expected a record (an object of fields) of " + type.name + ", got " + describeJson(v));
        return false;
    }
    bool ok = true;
    // Walks the keys of the JSON, not the fields of the type, so a field left out keeps its
    // present value and an unknown key is reported.
    for (auto it = v.begin(); it != v.end(); ++it) {
        const FieldInfo* f = type.findField(it.key());
        PrefixedContext named(ctx, it.key());
        if (!f) {
            named.error("unknown field of " + type.name);
            ok = false;
            continue;
        }
        // The load stands before `&& ok` so that an earlier fault does not skip it; one pass
        // reports the faults of all fields.
        ok = f->load(self, it.value(), named) && ok;
    }
    return ok;
}

json saveRecordFields(const TypeInfo& type, const void* self) {
    // Starts as an object because a default json is null, which loadRecordFields would refuse for
    // a record without fields.
    json out = json::object();
    for (const FieldInfo* f : type.allFields()) out[f->name] = f->read(self);
    return out;
}

void remapRecordFields(const TypeInfo& type, void* self, const RefRemap& map) {
    // Calling an empty std::function throws, and fields without references have an empty remap.
    for (const FieldInfo* f : type.allFields())
        if (f->remap) f->remap(self, map);
}

}  // namespace engine
