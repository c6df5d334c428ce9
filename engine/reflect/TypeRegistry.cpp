/*
 * Keeps one TypeInfo per C++ type, indexes the published ones by name and answers questions about
 * them along the chain of base types. Entries are created by obtain and become findable by name
 * through publish, which also discards the cached field lists. Text arguments for operations are
 * parsed here too, into the variant that the stored calls expect.
 */
#include "engine/reflect/TypeInfo.h"

#include <charconv>
#include <cmath>

namespace engine {

// Searches the type itself before its bases, so a derived field hides a base field of the same
// name. Gives null when no type in the chain has it.
const FieldInfo* TypeInfo::findField(std::string_view fieldName) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (const auto& f : t->fields)
            if (f.name == fieldName) return &f;
    return nullptr;
}

const OpInfo* TypeInfo::findOp(std::string_view opName) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (const auto& o : t->ops)
            if (o.name == opName) return &o;
    return nullptr;
}

const std::vector<const FieldInfo*>& TypeInfo::allFields() const {
    if (!fieldsCached) {
        std::vector<const TypeInfo*> chain;
        // Each base is inserted at the front: for C derived from B derived from A, the chain ends
        // up as A, B, C.
        for (const TypeInfo* t = this; t; t = t->base) chain.insert(chain.begin(), t);
        allFieldsCache.clear();
        refFieldsCache.clear();
        for (const TypeInfo* t : chain)
            for (const auto& f : t->fields) {
                // These pointers lead into the `fields` vectors and go stale if a vector grows.
                // TypeBuilder adds fields before publish, which then marks the lists for
                // rebuilding.
                allFieldsCache.push_back(&f);
                if (f.remap) refFieldsCache.push_back(&f);
            }
        fieldsCached = true;
    }
    return allFieldsCache;
}

const std::vector<const FieldInfo*>& TypeInfo::refFields() const {
    // Called only to fill both caches; its own result is not needed.
    allFields();
    return refFieldsCache;
}

// Comparing addresses is enough because the registry holds a single entry per type. A type counts
// as being itself.
bool TypeInfo::isA(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t; t = t->base)
        if (t == &other) return true;
    return false;
}

const char* argKindName(ArgKind kind) {
    switch (kind) {
        case ArgKind::None: return "no";
        case ArgKind::Int: return "an integer";
        case ArgKind::Float: return "a number";
        case ArgKind::String: return "a text";
        case ArgKind::Bool: return "a true/false";
    }
    return "?";
}

// An operation without an argument ignores the text, and a string argument takes any text, even an
// empty one. The other kinds must match as a whole.
std::optional<OpArg> parseOpArg(ArgKind kind, std::string_view text, std::string& error) {
    switch (kind) {
        case ArgKind::None: return OpArg{};
        case ArgKind::String: return OpArg{std::string(text)};
        case ArgKind::Bool:
            if (text == "true" || text == "1") return OpArg{true};
            if (text == "false" || text == "0") return OpArg{false};
            error = "expected true or false, got \"" + std::string(text) + "\"";
            return std::nullopt;
        case ArgKind::Int: {
            int v = 0;
            auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
            // The end pointer must reach the end of the text, so "12px" fails although 12 was
            // read. Leading spaces and a plus sign fail too, and a number too large for int sets
            // the error code.
            if (ec != std::errc() || p != text.data() + text.size() || text.empty()) {
                error = "expected an integer, got \"" + std::string(text) + "\"";
                return std::nullopt;
            }
            return OpArg{v};
        }
        case ArgKind::Float: {
            float v = 0;
            auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
            // from_chars also understands "inf" and "nan", so the finite test is needed to refuse
            // them.
            if (ec != std::errc() || p != text.data() + text.size() || text.empty() || !std::isfinite(v)) {
                error = "expected a number, got \"" + std::string(text) + "\"";
                return std::nullopt;
            }
            return OpArg{v};
        }
    }
    return std::nullopt;
}

TypeRegistry& TypeRegistry::instance() {
    // Built on first use, because registrations run during static initialisation in several source
    // files, whose order is not fixed.
    static TypeRegistry registry;
    return registry;
}

const TypeInfo* TypeRegistry::find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second.get();
}

TypeInfo& TypeRegistry::obtain(std::type_index type) {
    auto& slot = byType_[type];
    if (!slot) {
        // Held by pointer so its address stays the same while the map grows; typeInfoOf and the
        // `base` links keep that address.
        slot = std::make_unique<TypeInfo>();
        slot->cppType = type;
    }
    return *slot;
}

void TypeRegistry::publish(TypeInfo& info) {
    // Publishing a second type under the same name replaces the first in the name lookup.
    byName_[info.name] = &info;
    for (auto& [type, entry] : byType_) entry->fieldsCached = false;  // a base may have changed
}

std::vector<const TypeInfo*> TypeRegistry::all() const {
    std::vector<const TypeInfo*> out;
    // Lists published types only, in alphabetical order because the map is sorted by name.
    for (const auto& [name, info] : byName_) out.push_back(info);
    return out;
}

}  // namespace engine
