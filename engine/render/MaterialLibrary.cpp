/*
 * Turns JSON text into shared Material objects and keeps them by name in one process-wide store.
 * Lookups, adds and loads go through readContentOnce, which fills the store from materials.json
 * the first time; loadFile hands its text to loadText, which has materialFromJson build each
 * entry. Faults travel back as lists of strings that gain a prefix at each level, and the lazy
 * read logs its own. reset empties the store so that the cycle starts over.
 */
#include "engine/render/MaterialLibrary.h"
#include "engine/io/ContentNote.h"

#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/io/ContentPaths.h"
#include "engine/io/JsonText.h"
#include "engine/io/TextFile.h"
#include "engine/platform/Log.h"
#include "engine/reflect/FieldCodec.h"
#include "engine/render/TextureLibrary.h"

namespace engine {

namespace {

struct MaterialStore {
    // std::less<> lets find compare a string_view with the keys directly, without building a
    // string per lookup.
    std::map<std::string, MaterialPtr, std::less<>> byName;
    std::set<std::string, std::less<>> reported;
    bool contentRead = false;
};

MaterialStore& store() {
    static MaterialStore s;
    return s;
}

void readContentOnce() {
    auto& s = store();
    if (s.contentRead) return;
    // Raised before loading because loadFile calls loadText, which calls this function again; with
    // the flag still false that would recurse without end.
    s.contentRead = true;
    const std::filesystem::path file = ContentPaths::root() / "materials.json";
    std::error_code ec;
    // symlink_status looks at the link itself, so a dangling link goes on to loadFile instead of
    // passing for a missing library.
    if (!std::filesystem::exists(std::filesystem::symlink_status(file, ec))) {
        Log::infof("no material library at {}", file.string());
        return;
    }
    for (const std::string& fault : Materials::loadFile(file)) Log::error(fault);
}

// A null return goes with exactly one line added to errors, so callers only have to skip their
// setter.
TexturePtr textureFrom(const json& v, std::vector<std::string>& errors, const std::string& key) {
    if (!v.is_string()) {
        errors.push_back(key + ": expected a texture name, got " + describeJson(v));
        return nullptr;
    }
    std::string err;
    TexturePtr t = Textures::load(v.get<std::string>(), err);
    if (!t) errors.push_back(key + ": " + err);
    return t;
}

}  // namespace

MaterialPtr materialFromJson(std::string name, const json& e, std::vector<std::string>& errors) {
    // The caller's list may already hold lines, so success is judged by growth from this count,
    // not by emptiness.
    const std::size_t before = errors.size();
    if (!e.is_object()) {
        errors.push_back("expected an object of material keys, got " + describeJson(e));
        return nullptr;
    }
    auto m = std::make_shared<Material>(std::move(name));
    std::string err;
    // A bad value is noted and the loop goes on, so one pass reports all the faults of an entry;
    // the half-filled material is dropped at the end.
    for (const auto& [key, v] : e.items()) {
        if (key == "shader") {
            if (v.is_string())
                m->setShader(v.get<std::string>());
            else
                errors.push_back("shader: expected a text, got " + describeJson(v));
        } else if (key == "color") {
            glm::vec4 c;
            if (parseColor(v, c, err))
                m->setColor(c);
            else
                errors.push_back("color: " + err);
        } else if (key == "texture") {
            if (TexturePtr t = textureFrom(v, errors, key)) m->setMainTexture(t);
        } else if (key == "textureScale" || key == "textureOffset") {
            float f[2];
            if (!parseFloatArray(v, f, 2, err))
                errors.push_back(key + ": " + err);
            else if (key == "textureScale")
                m->setMainTextureScale({f[0], f[1]});
            else
                m->setMainTextureOffset({f[0], f[1]});
        } else if (key == "textures" || key == "floats" || key == "colors") {
            if (!v.is_object()) {
                errors.push_back(key + ": expected an object of property names, got " + describeJson(v));
                continue;
            }
            for (const auto& [prop, pv] : v.items()) {
                // Gives nested faults their path: a text under floats and _Glossiness becomes
                // "floats: _Glossiness: expected a number, got ...", and loadText puts the label
                // and the material's name in front.
                const std::string where = key + ": " + prop;
                if (key == "textures") {
                    if (TexturePtr t = textureFrom(pv, errors, where)) m->SetTexture(prop, t);
                } else if (key == "floats") {
                    if (pv.is_number())
                        m->SetFloat(prop, pv.get<float>());
                    else
                        errors.push_back(where + ": expected a number, got " + describeJson(pv));
                } else {
                    glm::vec4 c;
                    if (parseColor(pv, c, err))
                        m->SetColor(prop, c);
                    else
                        errors.push_back(where + ": " + err);
                }
            }
        } else if (key == "keywords") {
            if (!v.is_array()) {
                errors.push_back("keywords: expected a list of texts, got " + describeJson(v));
                continue;
            }
            for (const auto& k : v) {
                if (k.is_string())
                    m->EnableKeyword(k.get<std::string>());
                else
                    errors.push_back("keywords: expected a text, got " + describeJson(k));
            }
        } else {
            errors.push_back(
                "unknown key \"" + key +
                "\" (shader, color, texture, textureScale, textureOffset, textures, floats, colors, keywords)");
        }
    }
    return errors.size() == before ? m : nullptr;
}

std::vector<std::string> Materials::loadText(std::string_view text, std::string_view label) {
    readContentOnce();  // what is read here goes over the content file's entries
    std::vector<std::string> faults;
    std::string problem;
    auto parsed = parseJsonText(text, problem);
    if (!parsed) {
        faults.push_back(std::string(label) + ": not valid JSON: " + problem);
        return faults;
    }
    json& doc = *parsed;
    if (!doc.is_object()) {
        faults.push_back(std::string(label) + ": not a JSON object of materials by name, got " + describeJson(doc));
        return faults;
    }
    // A fault from the note joins the list but doesn't keep the entries from loading.
    if (std::string bad; !takeNote(doc, bad)) faults.push_back(std::string(label) + ": " + bad);
    for (const auto& [name, entry] : doc.items()) {
        std::vector<std::string> errors;
        MaterialPtr m = materialFromJson(name, entry, errors);
        for (const auto& e : errors) faults.push_back(std::string(label) + ": " + name + ": " + e);
        // A faulty entry leaves an earlier material of that name in place. Replacing swaps only
        // the stored pointer, so whoever holds the old material keeps it.
        if (m) store().byName[name] = std::move(m);
    }
    return faults;
}

std::vector<std::string> Materials::loadFile(const std::filesystem::path& file) {
    const std::string label = ContentPaths::label(file, ContentPaths::root());
    const FileRead read = readTextFile(file);
    if (read.status != FileReadStatus::Ok) return {label + ": can't be read: " + read.problem};
    return loadText(read.text, label);
}

MaterialPtr Materials::find(std::string_view name) {
    readContentOnce();
    auto& s = store();
    auto it = s.byName.find(name);
    return it == s.byName.end() ? nullptr : it->second;
}

MaterialPtr Materials::get(std::string_view name) {
    MaterialPtr m = find(name);
    // emplace gives true only for a name new to the set, which limits the warning to once per name
    // until reset.
    if (!m && store().reported.emplace(std::string(name)).second)
        Log::warningf("unknown material \"{}\" (not in the material library)", name);
    return m;
}

void Materials::add(MaterialPtr material) {
    if (!material) return;
    // The content file has to be read before the insert; read later, its entry of the same name
    // would replace this one.
    readContentOnce();
    // std::move is only a cast here: name() is read before the assignment empties the pointer.
    store().byName[material->name()] = std::move(material);
}

std::vector<std::string> Materials::names() {
    readContentOnce();
    std::vector<std::string> out;
    // The map is ordered, so the names come out sorted.
    for (const auto& [name, m] : store().byName) out.push_back(name);
    return out;
}

// Materials held elsewhere live on, but a later get hands out a newly built object for the same
// name, so old and new holders no longer share changes.
void Materials::reset() {
    auto& s = store();
    s.byName.clear();
    s.reported.clear();
    s.contentRead = false;
}

}  // namespace engine
