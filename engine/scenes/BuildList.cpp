/*
 * Reads the JSON build list into entries and finds them by index or name. BuildList::read only
 * loads the file; fromText does the checking, and goes on after a bad entry so that one run
 * reports as many faults as it can. The result is all or nothing: a single fault empties the list.
 * A filled list therefore has unique names and entries whose index is their position, which the
 * lookups rely on.
 */
#include "engine/scenes/BuildList.h"
#include "engine/io/ContentNote.h"

#include <nlohmann/json.hpp>

#include "engine/io/ContentPaths.h"
#include "engine/io/JsonText.h"
#include "engine/io/TextFile.h"
#include "engine/reflect/FieldCodec.h"

namespace engine {

namespace fs = std::filesystem;
using nlohmann::json;

BuildList BuildList::read(const fs::path& contentRoot, std::vector<std::string>& faults) {
    BuildList list;
    const fs::path file = contentRoot / "scenes" / ContentPaths::kBuildListFile;
    const FileRead read = readTextFile(file);
    if (read.status != FileReadStatus::Ok) {
        faults.push_back(ContentPaths::label(file, contentRoot) + ": can't read the file: " + read.problem);
        return list;
    }
    return fromText(read.text, contentRoot, faults);
}

BuildList BuildList::fromText(std::string_view text, const fs::path& contentRoot, std::vector<std::string>& faults) {
    BuildList list;
    const fs::path file = contentRoot / "scenes" / ContentPaths::kBuildListFile;
    const std::string label = ContentPaths::label(file, contentRoot);
    // The caller's vector may already hold faults from elsewhere, so only growth beyond this count
    // empties the list.
    const std::size_t before = faults.size();
    auto fault = [&](const std::string& what) { faults.push_back(label + ": " + what); };
    std::string problem;
    auto parsed = parseJsonText(text, problem);
    if (!parsed) {
        fault("not valid JSON: " + problem);
        return list;
    }
    json& j = *parsed;
    // Passing an error code makes is_regular_file return false on a file system error instead of
    // throwing.
    std::error_code ec;
    // Points into `j`, which must outlive the loop below. Changes to other keys of the object
    // don't move it, as nlohmann::json keeps them in a std::map.
    const json* scenes = j.is_object() && j.contains("scenes") ? &j.at("scenes") : nullptr;
    if (!scenes || !scenes->is_array()) {
        fault("expected {\"scenes\": [{\"index\", \"name\", \"file\"}, ...]}");
        return list;
    }
    if (std::string bad; !takeNote(j, bad)) fault(bad);
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != "scenes") fault("unknown key " + quoteShort(it.key()));

    for (std::size_t i = 0; i < scenes->size(); ++i) {
        const json& e = (*scenes)[i];
        const std::string at = "scenes[" + std::to_string(i) + "]: ";
        if (!e.is_object()) {
            fault(at + "expected {\"index\", \"name\", \"file\"}, got " + describeJson(e));
            continue;
        }
        for (auto it = e.begin(); it != e.end(); ++it)
            if (it.key() != "index" && it.key() != "name" && it.key() != "file")
                fault(at + "unknown key " + quoteShort(it.key()));
        SceneEntry entry;
        const json* index = e.contains("index") ? &e.at("index") : nullptr;
        // The stated index must equal the position, so the third entry needs 2. A 2.0 is refused
        // as well, because it parses as a float.
        if (!index || !index->is_number_integer() || index->get<long long>() != static_cast<long long>(i))
            fault(at + "index: expected " + std::to_string(i) + " (scenes are listed in build order), got " +
                  (index ? describeJson(*index) : std::string("nothing")));
        entry.index = static_cast<int>(i);
        const json* name = e.contains("name") ? &e.at("name") : nullptr;
        if (!name || !name->is_string() || name->get_ref<const std::string&>().empty()) {
            fault(at + "name: expected a scene name, got " + (name ? describeJson(*name) : std::string("nothing")));
        } else {
            entry.name = name->get<std::string>();
            // Looks only at entries already stored, as this one is added at the end of the pass;
            // the later of two equal names is the one reported.
            if (list.byName(entry.name)) fault(at + "name: \"" + entry.name + "\" is listed twice");
        }
        const json* f = e.contains("file") ? &e.at("file") : nullptr;
        if (!f || !f->is_string() || f->get_ref<const std::string&>().empty()) {
            fault(at + "file: expected a file below scenes/, got " + (f ? describeJson(*f) : std::string("nothing")));
        } else {
            entry.file = f->get<std::string>();
            const fs::path rel(entry.file);
            // An absolute path would replace contentRoot when joined with `/`. Any ".." is
            // refused, even in "a/../b.json", which would stay below scenes/.
            bool escapes = rel.is_absolute();
            for (const auto& part : rel)
                if (part == "..") escapes = true;
            if (escapes)
                fault(at + "file: \"" + entry.file + "\" is not below scenes/");
            else if (!fs::is_regular_file(contentRoot / "scenes" / rel, ec))
                fault(at + "file: scenes/" + entry.file + " doesn't exist");
        }
        // Entries with faults are stored too, so a later duplicate of their name is still noticed.
        list.scenes_.push_back(std::move(entry));
    }
    if (faults.size() != before) list.scenes_.clear();
    return list;
}

// Null when out of range, including the -1 of a default SceneEntry. The pointer is into the list's
// own storage and is valid only as long as that list.
const SceneEntry* BuildList::byIndex(int index) const {
    if (index < 0 || index >= count()) return nullptr;
    return &scenes_[static_cast<std::size_t>(index)];
}

// An exact, case-sensitive match by linear scan; null when no entry has the name.
const SceneEntry* BuildList::byName(std::string_view name) const {
    for (const auto& s : scenes_)
        if (s.name == name) return &s;
    return nullptr;
}

}  // namespace engine
