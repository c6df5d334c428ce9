/*
 * Finds audio clips by name for scene fields and for code. A lookup tries clips added by code
 * first, then results already worked out, then the recipe table, and last a WAV file of that name.
 * The results, the table and the set of reported names sit in one shared library that is emptied
 * when the content root changes; added clips stay. Recipes are checked at lookup, but their sound
 * is made only when a clip's samples are first read.
 */
#include "engine/audio/AudioClips.h"
#include "engine/io/ContentNote.h"

#include "engine/audio/ClipCache.h"
#include "engine/audio/ClipSynth.h"
#include "engine/audio/WavFile.h"
#include "engine/io/ContentPaths.h"
#include "engine/io/JsonText.h"
#include "engine/io/TextFile.h"
#include "engine/platform/Log.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <optional>
#include <set>

namespace engine {

using nlohmann::json;

namespace {

struct Library {
    std::filesystem::path root;
    bool tableRead = false;
    json table = json::object();
    std::string tableError;
    // Holds either a clip or the reason there is none. Failures are kept too, so a bad name is not
    // looked for on disk again until the next refresh.
    struct Entry {
        AudioClipRef clip;
        std::string error;
    };
    std::map<std::string, Entry, std::less<>> made;
    std::map<std::string, AudioClipRef, std::less<>> added;
    std::set<std::string, std::less<>> reported;
};

Library& library() {
    static Library lib;
    return lib;
}

std::filesystem::path audioDir() { return ContentPaths::root() / "audio"; }

std::string label(const std::filesystem::path& file) { return ContentPaths::label(file, ContentPaths::root()); }

// Has to run before the table or the made clips are used. It does nothing while the root is the
// one last read.
void refresh(Library& lib) {
    if (lib.tableRead && lib.root == ContentPaths::root()) return;
    lib.root = ContentPaths::root();
    // Set before reading, so a missing or broken table is not read and logged again at every
    // lookup. The table then stays empty, and names can still resolve to WAV files.
    lib.tableRead = true;
    lib.made.clear();
    lib.reported.clear();
    lib.table = json::object();
    lib.tableError.clear();
    const auto file = audioDir() / "clips.json";
    const FileRead read = readTextFile(file);
    if (read.status == FileReadStatus::Missing) return;  // no table: only files and added clips
    std::string problem;
    std::optional<json> j;
    if (read.status != FileReadStatus::Ok)
        lib.tableError = label(file) + ": can't be read: " + read.problem;
    else if (!(j = parseJsonText(read.text, problem)))
        lib.tableError = label(file) + ": not valid JSON: " + problem;
    else if (!j->is_object())
        lib.tableError = label(file) + ": expected an object of clip recipes by name";
    else if (std::string badNote; !takeNote(*j, badNote))
        lib.tableError = label(file) + ": " + badNote;
    else
        lib.table = std::move(*j);
    if (!lib.tableError.empty()) Log::error(lib.tableError);
}

// Works out a name without storing it. A table entry wins over a WAV file of the same name, and a
// faulty entry does not fall back to that file.
Library::Entry make(const Library& lib, std::string_view name) {
    Library::Entry e;
    const std::string key(name);
    const auto tableFile = label(audioDir() / "clips.json");
    try {
        if (lib.table.contains(key)) {
            const json& recipe = lib.table[key];
            if (recipe.is_object() && recipe.contains("file")) {
                // Any further key is refused: {"file": "a.wav", "x": 1} has size 2 and becomes an
                // error.
                if (!recipe["file"].is_string() || recipe.size() != 1) {
                    e.error = tableFile + ": clip \"" + key + "\": a file clip is {\"file\": \"path.wav\"} and nothing else";
                    return e;
                }
                const auto file = audioDir() / recipe["file"].get<std::string>();
                AudioClip clip = readWav(file, label(file));
                // The clip is named by its table key, not its path, because saving a field writes
                // this name and loading looks it up again.
                clip.name = key;
                e.clip = std::make_shared<const AudioClip>(std::move(clip));
                return e;
            }
            // Checked now (a broken recipe is a load fault); made the first time it is heard.
            std::string error;
            const std::optional<int> frames = checkClipRecipe(recipe, error);
            if (!frames) {
                e.error = tableFile + ": clip \"" + key + "\": " + error;
                return e;
            }
            AudioClip clip;
            clip.name = key;
            clip.sampleRate = kSynthSampleRate;
            clip.channels = 1;
            clip.lazyFrames = *frames;
            // The recipe and key are captured by value because the clip can outlive the table,
            // which a refresh replaces. The frame count from the check is what the cache read
            // expects and what the clip reports as its length before any sound exists.
            clip.make16 = [recipe, key, frames = *frames] {
                const std::string cacheKey = ClipCache::keyOf(recipe, kSynthSampleRate);
                // A cache hit skips synthesis; otherwise the new samples are written back under
                // the same key.
                if (auto kept = ClipCache::read(cacheKey, static_cast<std::size_t>(frames), kSynthSampleRate))
                    return std::move(*kept);
                std::string why;
                auto made = synthesizeClip(recipe, key, why);
                if (!made) return std::vector<std::int16_t>();  // checked already: cannot happen
                std::vector<std::int16_t> pcm = toPcm16(made->samples);
                ClipCache::write(cacheKey, pcm, kSynthSampleRate);
                return pcm;
            };
            e.clip = std::make_shared<const AudioClip>(std::move(clip));
            return e;
        }
        const auto file = audioDir() / (key + ".wav");
        if (std::filesystem::exists(file)) {
            AudioClip clip = readWav(file, label(file));
            clip.name = key;
            e.clip = std::make_shared<const AudioClip>(std::move(clip));
            return e;
        }
        // AudioClips::get tells a missing name from a broken clip by the opening words "no audio
        // clip", so changing them here would change how it is logged.
        e.error = "no audio clip \"" + key + "\" (not in " + tableFile + " and no " + label(file) + ")";
    } catch (const AudioFileError& err) {
        e.error = "audio clip \"" + key + "\": " + err.what();
    } catch (const json::exception& err) {
        e.error = tableFile + ": clip \"" + key + "\": " + err.what();
    }
    return e;
}

// The reference points into the library's map. Adding other names leaves it valid, but the next
// refresh that clears the map ends it, so callers copy the clip out at once.
const Library::Entry& lookup(std::string_view name) {
    Library& lib = library();
    refresh(lib);
    if (auto it = lib.made.find(name); it != lib.made.end()) return it->second;
    return lib.made.emplace(std::string(name), make(lib, name)).first->second;
}

}  // namespace

AudioClipRef AudioClips::find(std::string_view name, std::string& error) {
    Library& lib = library();
    // Checked before any refresh, so an added clip hides a table clip of the same name and needs
    // no content folder.
    if (auto it = lib.added.find(name); it != lib.added.end()) return it->second;
    const auto& e = lookup(name);
    // The error is written only on failure; a found clip leaves the caller's string alone.
    if (!e.clip) error = e.error;
    return e.clip;
}

AudioClipRef AudioClips::get(std::string_view name) {
    std::string error;
    AudioClipRef clip = find(name, error);
    if (!clip) {
        Library& lib = library();
        // The insert succeeds only the first time, so a behaviour asking for a bad name every
        // frame logs it once per refresh.
        if (lib.reported.insert(std::string(name)).second) {
            // A missing name is a debug line; a broken recipe or file is an error.
            if (error.rfind("no audio clip", 0) == 0)
                Log::info(error + "; nothing plays");
            else
                Log::error(error);
        }
    }
    return clip;
}

AudioClipRef AudioClips::add(AudioClip clip) {
    auto ref = std::make_shared<const AudioClip>(std::move(clip));
    // Adding a second clip under a name replaces the first for later lookups; holders of the old
    // one keep it alive through their shared pointer.
    library().added[ref->name] = ref;
    return ref;
}

std::vector<std::string> AudioClips::tableNames() {
    Library& lib = library();
    refresh(lib);
    std::vector<std::string> names;
    for (auto it = lib.table.begin(); it != lib.table.end(); ++it) names.push_back(it.key());
    return names;
}

// Only marks the table as unread. The next lookup that reaches the table rereads it and drops the
// made clips, while added clips remain.
void AudioClips::clearCache() { library().tableRead = false; }

bool FieldCodec<AudioClipRef>::load(AudioClipRef& out, const json& v, LoadContext& ctx) {
    // Null is a valid value meaning no clip, and save writes an empty reference the same way. A
    // value of the wrong type leaves the field untouched, but an unknown name leaves it empty.
    if (v.is_null()) {
        out.reset();
        return true;
    }
    if (!v.is_string()) {
        ctx.error("expected an audio clip name, got " + describeJson(v));
        return false;
    }
    std::string error;
    out = AudioClips::find(v.get<std::string>(), error);
    if (!out) {
        ctx.error(error);
        return false;
    }
    return true;
}

json FieldCodec<AudioClipRef>::save(const AudioClipRef& v) { return v ? json(v->name) : json(nullptr); }

}  // namespace engine
