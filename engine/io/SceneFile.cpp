/*
 * Builds scenes, templates and scene parts from JSON as objects of a World, collecting faults in
 * readable words instead of stopping at the first. A load runs in a Session, which parses the
 * text, builds objects through buildObject into a Unit, and runs the postponed references once the
 * Unit's objects exist. Template files are read ahead on worker threads, built once and kept in
 * the world's TemplateLibrary. Scene objects stay staged: a fault discards them, and loadScene
 * leaves joining them to the caller, while buildPart joins a part below its placeholder. Building
 * runs on the calling thread; workers read, parse and free.
 */
#include "engine/io/SceneFile.h"
#include "engine/io/ContentNote.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <optional>
#include <thread>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/io/ContentPaths.h"
#include "engine/io/JsonText.h"
#include "engine/io/ParsedScenes.h"
#include "engine/io/ScenePart.h"
#include "engine/io/TextFile.h"
#include "engine/platform/Log.h"
#include "engine/reflect/FieldCodec.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Deeper JSON than this is refused while it is parsed, before anything walks it.
constexpr int kMaxSceneDepth = 512;

// buildObject reports keys missing from this list, so a new object key has to be added here as
// well as read. loadPart uses the list too, to tell a key that belongs on the placeholder from an
// unknown one. The note key is left out since it is checked before the list is searched.
const std::vector<std::string> kObjectKeys = {"name",  "tag",        "layer",    "active",   "position", "rotation",
                                              "scale", "components", "children", "template", "overrides"};
const std::vector<std::string> kOverrideKeys = {"path",     "name",     "tag",   "layer",     "active",
                                                "position", "rotation", "scale", "components"};
const std::vector<std::string> kComponentKeys = {"type", "enabled", "fields", "add"};
const std::vector<std::string> kReferenceKeys = {"path", "component", "template"};

// The template assets read from files, by file, for the life of the world.
struct TemplateLibrary : WorldSystem {
    explicit TemplateLibrary(World&) {}
    // Keyed by fileKey, so that two spellings of one path meet in one entry. A handle turns empty
    // when its template is destroyed; readers test it and build the template again.
    std::unordered_map<std::string, Handle<GameObject>> byFile;
};

const json* member(const json& j, const char* key) {
    auto it = j.find(key);
    return it == j.end() ? nullptr : &*it;
}

std::string quote(std::string_view s) {
    return json(std::string(s)).dump(-1, ' ', false, json::error_handler_t::replace);
}

// Edits (insert, delete, change, swap two neighbours) from a to b, ignoring case.
std::size_t editDistance(std::string_view a, std::string_view b) {
    auto same = [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    };
    // One flat table with a row per length of `a` and a column per length of `b`: d[i * w + j] is
    // the distance between the first i characters of `a` and the first j of `b`. The first row and
    // column are pure inserts and deletes.
    const std::size_t w = b.size() + 1;
    std::vector<std::size_t> d((a.size() + 1) * w);
    for (std::size_t i = 0; i <= a.size(); ++i) d[i * w] = i;
    for (std::size_t j = 0; j <= b.size(); ++j) d[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i)
        for (std::size_t j = 1; j <= b.size(); ++j) {
            std::size_t best = std::min({d[(i - 1) * w + j] + 1, d[i * w + j - 1] + 1,
                                         d[(i - 1) * w + j - 1] + (same(a[i - 1], b[j - 1]) ? 0 : 1)});
            // Two swapped neighbours count as one edit. For "nmae" against "name", i = 3 and j = 3
            // find 'm' and 'a' crossed and take d[1 * w + 1] + 1 = 1; without this step the pair
            // would cost 2, more than suggestion allows for a word of four.
            if (i > 1 && j > 1 && same(a[i - 1], b[j - 2]) && same(a[i - 2], b[j - 1]))
                best = std::min(best, d[(i - 2) * w + j - 2] + 1);
            d[i * w + j] = best;
        }
    return d[a.size() * w + b.size()];
}

// " (did you mean "X"?)" when one of the candidates is a likely typo fix.
std::string suggestion(std::string_view word, const std::vector<std::string>& candidates) {
    const std::string* best = nullptr;
    std::size_t bestDistance = 0;
    for (const auto& c : candidates) {
        const std::size_t d = editDistance(word, c);
        if (!best || d < bestDistance) {
            best = &c;
            bestDistance = d;
        }
    }
    // One edit is allowed for each three characters, and at least one: "postion" has 7, so 2 are
    // allowed, and "position" at distance 1 is offered. Between equally near candidates the
    // earlier in the list wins.
    const std::size_t allowed = std::max<std::size_t>(1, word.size() / 3);
    if (!best || bestDistance == 0 || bestDistance > allowed) return {};
    return " (did you mean " + quote(*best) + "?)";
}

std::vector<std::string> componentTypeNames() {
    std::vector<std::string> names;
    for (const TypeInfo* t : TypeRegistry::instance().all())
        if (t->isComponent) names.push_back(t->name);
    return names;
}

std::vector<std::string> fieldNames(const TypeInfo& type) {
    std::vector<std::string> names;
    for (const FieldInfo* f : type.allFields()) names.push_back(f->name);
    return names;
}

bool readFile(const fs::path& file, std::string& out, std::string& problem) {
    FileRead read = readTextFile(file);
    if (read.status != FileReadStatus::Ok) {
        // Nothing more to say about a file that isn't there.
        problem = read.status == FileReadStatus::Missing ? "" : ": " + read.problem;
        return false;
    }
    out = std::move(read.text);
    return true;
}

bool parseJson(std::string_view text, const std::string& label, json& out, std::vector<std::string>& faults) {
    JsonParseOptions options;
    options.maxDepth = kMaxSceneDepth;
    std::string problem;
    auto parsed = parseJsonText(text, problem, options);
    if (!parsed) {
        faults.push_back(label + (problem.starts_with("line ") ? ": JSON syntax error at " : ": ") + problem);
        return false;
    }
    out = std::move(*parsed);
    return true;
}

// A template name names a file below templates/ or resources/.
bool validTemplateName(std::string_view name, std::string& err) {
    if (name.empty()) {
        err = "a template name can't be empty";
        return false;
    }
    // A leading slash would make the name an absolute path, and joining it to the content root
    // with / would then drop the root. A backslash separates folders on Windows, so the check by
    // parts below would miss it.
    if (name.front() == '/' || name.find('\\') != std::string_view::npos) {
        err = quote(name) + " is not a template name";
        return false;
    }
    std::string_view rest = name;
    while (!rest.empty()) {
        const auto slash = rest.find('/');
        const std::string_view part = rest.substr(0, slash);
        // "Props/Tree" passes as two parts. ".." would climb out of the templates folder, and "."
        // or an empty part would give one file several names, so "Props//Tree" and "Props/./Tree"
        // are refused.
        if (part.empty() || part == "." || part == "..") {
            err = quote(name) + " is not a template name";
            return false;
        }
        if (slash == std::string_view::npos) break;
        rest.remove_prefix(slash + 1);
    }
    return true;
}

// The parts are views into `path`, which has to outlive them. There is at least one part, even for
// an empty path, so parts[0] exists for callers; "A/B" gives "A" and "B", "A/" gives "A" and an
// empty part.
std::vector<std::string_view> splitPath(std::string_view path) {
    std::vector<std::string_view> parts;
    while (true) {
        const auto slash = path.find('/');
        parts.push_back(path.substr(0, slash));
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return parts;
}

// The first object in file order whose names below `level` follow `parts`.
GameObject* descend(const std::vector<Transform*>& level, const std::vector<std::string_view>& parts, std::size_t i) {
    // Siblings may share a name, so a match that leads nowhere doesn't end the search: for
    // "Wall/Lamp" with two children named "Wall", the second is tried when the first has no
    // "Lamp". `i` has to be below parts.size().
    for (Transform* t : level) {
        GameObject& go = t->gameObject();
        if (go.name() != parts[i]) continue;
        if (i + 1 == parts.size()) return &go;
        if (GameObject* found = descend(t->children(), parts, i + 1)) return found;
    }
    return nullptr;
}

// Below `at` (a scene part's placeholder) the objects `more` (the part, not
// yet in) come after its own children.
struct PartRoots {
    const Transform* at = nullptr;
    const std::vector<GameObject*>* more = nullptr;
};

// `go` when its name is parts[i] and the rest of the path leads to nothing
// further, else the first object below it that the rest of the path fits.
GameObject* follow(GameObject& go, const std::vector<std::string_view>& parts, std::size_t i, const PartRoots& part) {
    if (go.name() != parts[i]) return nullptr;
    if (i + 1 == parts.size()) return &go;
    for (Transform* t : go.transform().children())
        if (GameObject* found = follow(t->gameObject(), parts, i + 1, part)) return found;
    // The part's objects are not yet children of the placeholder, so the walk crosses over to them
    // here. That lets a path such as "Level/Room/Door" find "Door" in the part while "Room" is
    // still without it.
    if (part.at == &go.transform())
        for (GameObject* m : *part.more)
            if (GameObject* found = follow(*m, parts, i + 1, part)) return found;
    return nullptr;
}

// A path inside a hierarchy: "" or "." is `root` itself.
GameObject* findBelow(GameObject& root, std::string_view path) {
    // The root's own name is not part of the path: "Body/Wheel" and "./Body/Wheel" both start at a
    // child named "Body".
    if (path.empty() || path == ".") return &root;
    if (path.starts_with("./")) path.remove_prefix(2);
    return descend(root.transform().children(), splitPath(path), 0);
}

// ------------------------------------------------------------ reading ahead

// A file of the content read and parsed: what fileTemplate needs of it.
struct ParsedFile {
    bool read = false;
    std::string readProblem;          // as readFile gives it, when not read
    std::vector<std::string> faults;  // the parse's fault, when read but not valid JSON
    json value;
    std::vector<std::string> templateNames;  // the templates its text names
};

// The names a text gives after "template": (object keys and references alike).
// Only a hint of what will be needed soon: a name found in a text value by
// chance costs a wasted read, never a different load.
std::vector<std::string> templateNamesIn(std::string_view text) {
    std::vector<std::string> names;
    constexpr std::string_view key = "\"template\"";
    auto skipSpace = [&](std::size_t i) {
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
        return i;
    };
    // The search key includes both quotes, so "templates" is passed over. In `"template":
    // "Props/Tree"` the name after the colon is taken; a value that isn't a text, such as a
    // number, is skipped.
    for (std::size_t at = text.find(key); at != std::string_view::npos; at = text.find(key, at + key.size())) {
        std::size_t i = skipSpace(at + key.size());
        if (i >= text.size() || text[i] != ':') continue;
        i = skipSpace(i + 1);
        if (i >= text.size() || text[i] != '"') continue;
        // Stops at the first quote, backslash or line end. A name with an escape is skipped, as
        // its raw characters differ from the name the parser would give, and so is an empty name.
        const std::size_t end = text.find_first_of("\"\\\n", i + 1);
        if (end == std::string_view::npos || text[end] != '"' || end == i + 1) continue;
        names.emplace_back(text.substr(i + 1, end - i - 1));
    }
    return names;
}

// Runs on a worker or on the loader's own thread. It touches no Session: faults travel back in the
// result and are added to the load's faults by fileTemplate, in the order files are used.
ParsedFile readAndParse(const fs::path& file, const std::string& label) {
    ParsedFile out;
    std::string text;
    out.read = readFile(file, text, out.readProblem);
    if (out.read && parseJson(text, label, out.value, out.faults)) out.templateNames = templateNamesIn(text);
    return out;
}

// A few threads for the loader's side work, kept for the life of the
// program: reading and parsing files ahead of their use, and freeing the
// parsed values once built.
class LoadWorkers {
public:
    static LoadWorkers& shared() {
        static LoadWorkers workers;
        return workers;
    }
    // The flag is set under the lock so that a worker about to sleep can't miss the wake-up. Jobs
    // still waiting are dropped, because work returns once stopping_ is set. The lock is released
    // before the joins, since each worker needs it to finish.
    ~LoadWorkers() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        for (auto& t : threads_) t.join();
    }

    void post(std::function<void()> job) {
        {
            std::lock_guard lock(mutex_);
            jobs_.push_back(std::move(job));
            // A thread is added when more jobs wait than workers are idle, up to kThreads. The
            // first post finds one job and no idle worker and starts a thread; a later post with
            // that worker idle and the queue otherwise empty starts none.
            if (threads_.size() < kThreads && jobs_.size() > idle_) threads_.emplace_back([this] { work(); });
        }
        wake_.notify_one();
    }

    // Runs the job first in line on the calling thread; false when none waits.
    bool runOne() {
        std::function<void()> job;
        {
            std::lock_guard lock(mutex_);
            if (jobs_.empty()) return false;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        job();
        return true;
    }

    // The value of `f`; the caller runs waiting jobs meanwhile instead of
    // idling (on a busy machine the workers may not run at once).
    template <typename T>
    T wait(std::future<T>& f) {
        // Asking with a zero wait tells whether the value is there. When it isn't and no job is
        // queued, the job behind `f` has already been taken by another thread, so blocking can't
        // hang; this needs `f` to come from a job posted here. get passes on an exception the job
        // threw, into the load that wanted the value.
        while (f.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            if (!runOne()) f.wait();
        return f.get();
    }

private:
    LoadWorkers() = default;
    static constexpr std::size_t kThreads = 3;

    void work() {
        // The lock is held whenever the queue, the idle count or the stop flag is looked at, and
        // given up while a job runs. wait releases it during sleep.
        std::unique_lock lock(mutex_);
        while (true) {
            ++idle_;
            wake_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
            --idle_;
            if (stopping_) return;
            std::function<void()> job = std::move(jobs_.front());
            jobs_.pop_front();
            lock.unlock();
            job();
            // Frees what the job captured before the lock is taken again; left to the end of the
            // loop body, that would happen with the lock held and keep other threads waiting.
            job = nullptr;
            lock.lock();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::thread> threads_;
    std::size_t idle_ = 0;
    bool stopping_ = false;
};

// The template files one load asked for ahead, by file. The loader takes
// them in the order it meets them, which is about the order they were asked
// for, so the workers stay ahead of it.
class ReadAhead {
public:
    bool has(const std::string& key) const { return pending_.count(key) != 0; }

    void read(const std::string& key, fs::path file, std::string label) {
        // std::function needs a callable that can be copied, and a packaged_task can only be
        // moved, so the job holds it through a shared pointer. The path and label are moved into
        // the task: it may outlive the Session that asked.
        auto task = std::make_shared<std::packaged_task<ParsedFile()>>(
            [file = std::move(file), label = std::move(label)] { return readAndParse(file, label); });
        pending_.emplace(key, task->get_future());
        LoadWorkers::shared().post([task] { (*task)(); });
    }

    // The file read ahead, or nothing when it wasn't asked for.
    std::optional<ParsedFile> take(const std::string& key) {
        auto it = pending_.find(key);
        if (it == pending_.end()) return std::nullopt;
        // Taken out before waiting, so each read serves one use; asking again for the key gives
        // nothing and fileTemplate reads the file itself.
        std::future<ParsedFile> f = std::move(it->second);
        pending_.erase(it);
        return LoadWorkers::shared().wait(f);
    }

    // Frees a parsed value on a worker, off the loader's way.
    static void dispose(json&& value) {
        if (value.is_null()) return;
        // The job holds the only owner, so the value always ends on the worker.
        auto owned = std::make_shared<json>(std::move(value));
        LoadWorkers::shared().post([owned = std::move(owned)]() mutable { owned.reset(); });
    }

private:
    std::unordered_map<std::string, std::future<ParsedFile>> pending_;
};

// A reference kept back until the whole hierarchy exists, since its path may name an object
// further down in the file. `where` is the finished place text for messages.
struct Deferred {
    std::string where;
    Handle<Component> owner;  // the component whose field it sets
    std::function<void(LoadContext&)> fixup;
};

struct LocalTemplates {
    const json* defs = nullptr;                                    // the file's "templates"
    std::map<std::string, Handle<GameObject>, std::less<>> built;  // an empty handle: it had faults
    // In the order they were finished: a template used by another one stands before it. loadScene
    // passes the list on in its report, or destroys these templates when the load has faults.
    std::vector<Handle<GameObject>> order;
};

class Session;

// One hierarchy being built: the objects of a scene file (staged), or one
// template (template assets). References resolve within it.
struct Unit {
    Unit(Session& s, std::string fileLabel, bool templates, std::string prefix, LocalTemplates* fileTemplates,
         std::string name = {})
        : session(s),
          label(std::move(fileLabel)),
          asTemplate(templates),
          pathPrefix(std::move(prefix)),
          locals(fileTemplates),
          templateName(std::move(name)) {}

    Session& session;
    std::string label;  // the file, for messages
    bool asTemplate = false;
    std::string pathPrefix;  // put before object paths in messages ("templates/")
    LocalTemplates* locals = nullptr;
    std::string templateName;
    // Set by buildObject as soon as the root exists, before its components and children are read,
    // so that references inside the template can find it while it is being built.
    GameObject* templateRoot = nullptr;
    std::vector<GameObject*> roots;  // a scene file's top objects (a part's), in file order
    // A scene part: the loaded scene its paths start in, and its placeholder,
    // whose children `roots` become.
    const std::vector<GameObject*>* sceneRoots = nullptr;
    const Transform* placeholder = nullptr;
    // Roots by name, in file order; made when the first reference is resolved.
    std::unordered_map<std::string_view, std::vector<GameObject*>> rootsByName;
    std::vector<Deferred> deferred;
    std::set<std::pair<const Component*, const FieldInfo*>> fieldsSet;

    // A template in a subfolder ("Props/Tree") has a root named after its file ("Tree").
    std::string rootName() const {
        const auto slash = templateName.rfind('/');
        return slash == std::string::npos ? templateName : templateName.substr(slash + 1);
    }
    std::string where(const std::string& objectPath) const {
        return objectPath.empty() ? label : label + ": " + objectPath;
    }
};

// Where a field's faults are reported: "file: object path: Type.field". The
// text is put together only when a fault or a reference needs it.
class UnitContext final : public LoadContext {
public:
    // For a fixup that runs later: the place text is complete and the context owns it. The other
    // constructor borrows the three strings it is given, which therefore have to outlive the
    // context, and puts the text together on demand.
    UnitContext(Unit& unit, std::string where, Component* owner)
        : unit_(unit), where_(std::move(where)), owner_(owner) {}
    // `objectPath` is the object's path in the unit (Unit::where adds the file).
    UnitContext(Unit& unit, const std::string& objectPath, const std::string& type, const std::string& field,
                Component* owner)
        : unit_(unit), object_(&objectPath), type_(&type), field_(&field), owner_(owner) {}
    void error(const std::string& message) override;
    // The place text is made now, because the borrowed strings may be gone when runDeferred calls
    // the fixup. The owner is kept as a handle, so that its removal before then can be noticed.
    void defer(std::function<void(LoadContext&)> fixup) override {
        unit_.deferred.push_back({where(), Handle<Component>(owner_), std::move(fixup)});
    }
    GameObject* resolveObject(const json& ref, std::string& error) override;

    // Faults go to `sink` in place of the load's faults.
    void reportTo(std::vector<std::string>* sink) { sink_ = sink; }
    // The scene part a reference led into that isn't built yet: the
    // reference waits for it (its fault is not one).
    ScenePart* waitsFor = nullptr;

private:
    const std::string& where() {
        if (object_) {
            where_ = unit_.where(*object_) + ": " + *type_ + "." + *field_;
            object_ = nullptr;
        }
        return where_;
    }
    Unit& unit_;
    std::string where_;
    const std::string* object_ = nullptr;
    const std::string* type_ = nullptr;
    const std::string* field_ = nullptr;
    Component* owner_ = nullptr;
    std::vector<std::string>* sink_ = nullptr;
    bool waiting_ = false;  // the last reference waits: its fault is dropped
};

// Everything one call of the loader reads: the faults, the templates being
// built (to catch cycles) and those that failed (reported once).
class Session {
public:
    Session(World& world, fs::path root)
        : world_(world), root_(std::move(root)), library_(world.system<TemplateLibrary>()) {}

    // Faults of the whole load, nested templates included. One entry is enough for a scene or part
    // to be refused, and buildTemplate compares the size before and after to see whether its own
    // template failed.
    std::vector<std::string> faults;

    void fault(std::string message) { faults.push_back(std::move(message)); }

    LoadReport loadScene(std::string_view text, const std::string& label);
    // A template for an instance or a reference, as seen from `from`.
    GameObject* templateNamed(const Unit* from, const std::string& name, bool forReference, std::string& err);
    GameObject* fileTemplate(const std::string& name, const fs::path& file, bool forReference, std::string& err);
    GameObject* resolve(Unit& unit, const json& ref, std::string& err);
    // The scene part, not built yet, that a reference's path leads into; null
    // when there is none on its way.
    ScenePart* partOnTheWay(Unit& unit, const json& ref);
    // A part's file built staged as the children of its placeholder in a
    // scene of `sceneRoots`; then the references that waited for it are set
    // (what they still miss goes to `unresolved`).
    void loadPart(std::string_view text, const std::string& label, ScenePart& part,
                  const std::vector<GameObject*>& sceneRoots, std::vector<std::string>& unresolved);
    // Starts reading the template files of these names (as templateNamed
    // would find them) that aren't built yet.
    void readAhead(const std::vector<std::string>& names);

private:
    struct InProgress {
        std::string key;
        std::string name;
        Unit* unit;
    };

    GameObject* localTemplate(LocalTemplates& locals, const std::string& label, const std::string& name,
                              bool forReference, std::string& err);
    GameObject* inProgress(const std::string& key, const std::string& name, bool forReference, std::string& err);
    GameObject* buildTemplate(const json& j, const std::string& label, const std::string& name,
                              const std::string& pathPrefix, LocalTemplates* locals, const std::string& key);
    // `slotList` and `slotIndex` name the object's place ("children", 2) where
    // it has no name of its own; a template's root has no place (null).
    GameObject* buildObject(Unit& u, const json& j, Transform* parent, const std::string& parentPath,
                            const char* slotList, std::size_t slotIndex);
    void applyProperties(Unit& u, GameObject& go, const json& j, const std::string& path);
    // `twice`: the component may be reached again by an override, so each of its
    // fields is noted as set.
    void applyComponents(Unit& u, GameObject& go, const json& list, const std::string& path, bool inOverride,
                         bool twice);
    void applyComponent(Unit& u, GameObject& go, const json& entry, const std::string& path, std::size_t slot,
                        bool inOverride, bool twice);
    void applyOverrides(Unit& u, GameObject& instance, const json& list, const std::string& path,
                        const std::string& templateName);
    void runDeferred(Unit& u);
    // The object at a path (split) in a scene file or a part, as references see it.
    GameObject* findInScene(Unit& u, const std::vector<std::string_view>& parts);

    World& world_;
    fs::path root_;
    TemplateLibrary& library_;
    std::vector<InProgress> chain_;
    // File keys of templates that failed in this load. A new Session starts without them, so a
    // corrected file is read again on the next load.
    std::set<std::string> failed_;
    std::unordered_map<std::string, Handle<GameObject>> fileTemplatesByName_;  // found during this load
    ReadAhead ahead_;
};

void UnitContext::error(const std::string& message) {
    // A reference into a part that isn't built comes back null, and the caller reports that as a
    // fault. The flag swallows that one report; faults after it are kept.
    if (waiting_) {
        waiting_ = false;
        return;
    }
    if (sink_)
        sink_->push_back(where() + ": " + message);
    else
        unit_.session.fault(where() + ": " + message);
}

GameObject* UnitContext::resolveObject(const json& ref, std::string& error) {
    waiting_ = false;
    GameObject* found = unit_.session.resolve(unit_, ref, error);
    // A template's paths start at its own root and not in the scene, so no placeholder is looked
    // for there.
    if (!found && !unit_.asTemplate)
        if (ScenePart* part = unit_.session.partOnTheWay(unit_, ref)) {
            waitsFor = part;
            waiting_ = true;
        }
    return found;
}

// ------------------------------------------------------------ templates

std::string fileKey(const fs::path& file) { return file.lexically_normal().generic_string(); }

// Looks in a fixed order: the templates of the file itself, names already found in this load,
// templates/, resources/, then templates made in the world. A name in several places thus means
// the first of them, and a scene's own "Button" hides templates/Button.json from that scene.
// Template files get no file-local list, so they can't see the scene's templates.
GameObject* Session::templateNamed(const Unit* from, const std::string& name, bool forReference, std::string& err) {
    if (!validTemplateName(name, err)) return nullptr;
    if (from && from->locals && from->locals->defs && from->locals->defs->contains(name))
        return localTemplate(*from->locals, from->label, name, forReference, err);
    if (auto seen = fileTemplatesByName_.find(name); seen != fileTemplatesByName_.end() && seen->second)
        return seen->second.get();
    // The first folder that has the file decides. When its template has faults, null is returned
    // with `err` set, and resources/ is not tried in its place.
    for (const char* folder : {"templates", "resources"}) {
        const fs::path file = root_ / folder / (name + ".json");
        GameObject* found = nullptr;
        auto cached = library_.byFile.find(fileKey(file));
        std::error_code ec;
        if (cached != library_.byFile.end() && cached->second)
            found = cached->second.get();
        else if (fs::exists(file, ec))
            found = fileTemplate(name, file, forReference, err);
        else
            continue;
        // One still being built (a template referring to itself) isn't kept.
        const bool building = std::any_of(chain_.begin(), chain_.end(),
                                          [&](const InProgress& p) { return p.unit->templateRoot == found; });
        if (found && !building) fileTemplatesByName_[name] = found;
        return found;
    }
    if (GameObject* made = world_.findTemplate(name)) return made;
    err = "no template " + quote(name) + " (looked for templates/" + name + ".json and resources/" + name + ".json)";
    return nullptr;
}

// Goes through the folders as templateNamed does and stops at the first hit, so that the file read
// is the one that will be used. Names that are no template names are passed over without a word;
// the fault is reported where the name is used.
void Session::readAhead(const std::vector<std::string>& names) {
    std::string err;
    for (const std::string& name : names) {
        if (!validTemplateName(name, err)) continue;
        for (const char* folder : {"templates", "resources"}) {
            fs::path file = root_ / folder / (name + ".json");
            const std::string key = fileKey(file);
            if (auto cached = library_.byFile.find(key); cached != library_.byFile.end() && cached->second) break;
            if (ahead_.has(key) || failed_.count(key)) break;
            std::error_code ec;
            if (!fs::exists(file, ec)) continue;
            ahead_.read(key, file, ContentPaths::label(file, root_));
            break;
        }
    }
}

// Has three outcomes: the unfinished root, when a reference may use it; null with `err` set, for a
// cycle; null with `err` empty, when the key isn't being built. Callers have to tell the last two
// apart by `err`.
GameObject* Session::inProgress(const std::string& key, const std::string& name, bool forReference, std::string& err) {
    for (std::size_t i = 0; i < chain_.size(); ++i) {
        if (chain_[i].key != key) continue;
        // A template may refer to itself (a spawner of its own kind); it may not contain itself.
        if (forReference && chain_[i].unit->templateRoot) return chain_[i].unit->templateRoot;
        // With A containing B and B containing A, chain_ holds A and B when A is asked for again,
        // and the text is "template cycle: A -> B -> A". A reference gets here too while the root
        // doesn't exist yet, as when A's root is an instance of B and B refers to A.
        std::string cycle;
        for (std::size_t k = i; k < chain_.size(); ++k) cycle += chain_[k].name + " -> ";
        err = "template cycle: " + cycle + name;
        return nullptr;
    }
    err.clear();
    return nullptr;
}

// Checks come before the read, in this order: built in this world, being built now, failed in this
// load. Leaving out the second would let a template that contains itself recurse without end; the
// third keeps its faults from being listed for each use.
GameObject* Session::fileTemplate(const std::string& name, const fs::path& file, bool forReference, std::string& err) {
    const std::string key = fileKey(file);
    if (auto cached = library_.byFile.find(key); cached != library_.byFile.end() && cached->second)
        return cached->second.get();
    if (GameObject* building = inProgress(key, name, forReference, err)) return building;
    if (!err.empty()) return nullptr;
    if (failed_.count(key)) {
        err = "template " + quote(name) + " has faults";
        return nullptr;
    }
    const std::string label = ContentPaths::label(file, root_);
    std::optional<ParsedFile> ahead = ahead_.take(key);
    ParsedFile parsed = ahead ? std::move(*ahead) : readAndParse(file, label);
    GameObject* made = nullptr;
    if (!parsed.read) {
        fault(label + ": can't read the file" + parsed.readProblem);
    } else if (!parsed.faults.empty()) {
        for (auto& f : parsed.faults) fault(std::move(f));
    } else {
        // Asks for the templates this one names before building it, so that workers can read them
        // while the objects above them are made.
        readAhead(parsed.templateNames);
        made = buildTemplate(parsed.value, label, name, "", nullptr, key);
    }
    ReadAhead::dispose(std::move(parsed.value));
    if (!made) {
        failed_.insert(key);
        err = "template " + quote(name) + " has faults";
        return nullptr;
    }
    library_.byFile[key] = made;
    return made;
}

// Templates of one file are built when first named, so one may use another that stands later in
// the file; loadScene's own pass then finds it in `built`. An entry with an empty handle means the
// template was tried and had faults.
GameObject* Session::localTemplate(LocalTemplates& locals, const std::string& label, const std::string& name,
                                   bool forReference, std::string& err) {
    if (auto it = locals.built.find(name); it != locals.built.end()) {
        if (it->second) return it->second.get();
        err = "template " + quote(name) + " has faults";
        return nullptr;
    }
    const std::string key = label + "#" + name;
    if (GameObject* building = inProgress(key, name, forReference, err)) return building;
    if (!err.empty()) return nullptr;
    GameObject* made = buildTemplate(locals.defs->at(name), label, name, "templates/", &locals, key);
    locals.built[name] = made;
    if (!made) {
        err = "template " + quote(name) + " has faults";
        return nullptr;
    }
    locals.order.emplace_back(made);
    return made;
}

GameObject* Session::buildTemplate(const json& j, const std::string& label, const std::string& name,
                                   const std::string& pathPrefix, LocalTemplates* locals, const std::string& key) {
    // Faults are judged by count: one added since, even by a template built on the way, fails this
    // one too, and what was built is destroyed.
    const std::size_t before = faults.size();
    Unit u(*this, label, true, pathPrefix, locals, name);
    chain_.push_back({key, name, &u});
    GameObject* root = nullptr;
    try {
        root = buildObject(u, j, nullptr, "", nullptr, 0);
        // Has to run before chain_ is popped: a reference to the template itself is answered by
        // inProgress, which looks for it there.
        runDeferred(u);
    } catch (const std::exception& e) {
        fault(u.where(pathPrefix + u.rootName()) + ": reading stopped: " + e.what());
    }
    chain_.pop_back();
    if (faults.size() != before) {
        if (root && !root->destroyed()) world_.destroyImmediate(*root);
        return nullptr;
    }
    return root;
}

// ------------------------------------------------------------ objects

GameObject* Session::buildObject(Unit& u, const json& j, Transform* parent, const std::string& parentPath,
                                 const char* slotList, std::size_t slotIndex) {
    // Faults don't end the object: it is built as far as it goes, and its components and children
    // are still read, so that one load reports as much as it can. JSON that is no object is the
    // exception and gives null. A returned object therefore doesn't mean success; the list of
    // faults tells.
    const bool isTemplateRoot = u.asTemplate && parent == nullptr;
    const auto slot = [&] {
        return slotList ? std::string(slotList) + "[" + std::to_string(slotIndex) + "]" : std::string();
    };
    auto join = [&](const std::string& n) { return parentPath.empty() ? n : parentPath + "/" + n; };
    if (!j.is_object()) {
        const std::string at = isTemplateRoot ? u.pathPrefix + u.rootName() : join(slot());
        fault(u.where(at) + ": expected an object {\"name\": ...}, got " + describeJson(j));
        return nullptr;
    }
    const json* templateKey = member(j, "template");
    const bool isInstance = templateKey != nullptr;

    // The name: required, but a template's root takes its template's name and
    // an instance that of its copy.
    std::string name;
    bool named = false;
    std::string nameFault;
    if (const json* n = member(j, "name")) {
        // These faults are held back until `path` is known, since the name decides how the object
        // is shown. A slash is refused because references and overrides split their paths at it.
        if (!n->is_string() || n->get_ref<const std::string&>().empty())
            nameFault = "name: expected a text that isn't empty, got " + describeJson(*n);
        else if (n->get_ref<const std::string&>().find('/') != std::string::npos)
            nameFault = "name: " + describeJson(*n) + " may not contain \"/\"";
        else if (isTemplateRoot && n->get_ref<const std::string&>() != u.rootName())
            nameFault = "name: the root of a template is named after it: expected " + quote(u.rootName()) + ", got " +
                        describeJson(*n);
        else {
            name = n->get<std::string>();
            named = true;
        }
    } else if (!isInstance && !isTemplateRoot) {
        nameFault = "name: missing";
    }
    std::string shown = named ? name : slot();
    // A nameless instance is shown by its template: below "Forest" with "template": "Props/Tree"
    // the path in messages is "Forest/Props/Tree". The copy itself keeps the name it came with.
    if (!named && isInstance && templateKey->is_string()) shown = templateKey->get<std::string>();
    const std::string path = isTemplateRoot ? u.pathPrefix + u.rootName() : join(shown);
    if (!nameFault.empty()) fault(u.where(path) + ": " + nameFault);

    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        if (key == "overrides" && !isInstance) {
            fault(u.where(path) + ": overrides: only an instance of a template (\"template\": ...) has overrides");
            continue;
        }
        if (key == kNoteKey) {
            if (const std::string bad = noteFault(it.value()); !bad.empty()) fault(u.where(path) + ": " + bad);
        } else if (std::find(kObjectKeys.begin(), kObjectKeys.end(), key) == kObjectKeys.end()) {
            fault(u.where(path) + ": unknown key " + quote(key) + suggestion(key, kObjectKeys));
        }
    }

    GameObject* go = nullptr;
    bool copied = false;
    std::string templateName;
    if (isInstance) {
        if (!templateKey->is_string()) {
            fault(u.where(path) + ": template: expected a template name, got " + describeJson(*templateKey));
        } else {
            templateName = templateKey->get<std::string>();
            std::string err;
            if (GameObject* original = templateNamed(&u, templateName, false, err)) {
                go =
                    u.asTemplate ? &world_.copyAsTemplate(*original, parent) : &world_.stageInstance(*original, parent);
                copied = true;
            } else {
                fault(u.where(path) + ": template: " + err);
            }
        }
    }
    // Makes an ordinary object, and also stands in where the template couldn't be had: the rest of
    // the entry can then still be checked, and the fault already noted fails the load.
    if (!go) go = u.asTemplate ? &world_.createTemplate(shown, parent) : &world_.stageObject(shown, parent);
    if (named) go->setName(name);
    if (isTemplateRoot) {
        // A root that is an instance of another template would otherwise go by that template's
        // name.
        go->setName(u.rootName());
        u.templateRoot = go;
    }
    if (!parent && !u.asTemplate) u.roots.push_back(go);

    // The order matters: overrides run before the entry's own children are added, so their paths
    // reach what came with the template and not a new child of the same name. Components of a copy
    // are marked as `twice`, because an override with the path "" may reach them again.
    applyProperties(u, *go, j, path);
    if (const json* list = member(j, "components")) applyComponents(u, *go, *list, path, false, copied);
    if (const json* list = member(j, "overrides"); list && copied) applyOverrides(u, *go, *list, path, templateName);
    if (const json* children = member(j, "children")) {
        if (!children->is_array()) {
            fault(u.where(path) + ": children: expected a list of objects, got " + describeJson(*children));
        } else {
            for (std::size_t i = 0; i < children->size(); ++i)
                buildObject(u, (*children)[i], &go->transform(), path, "children", i);
        }
    }
    return go;
}

// Serves objects and override entries alike. A key that isn't there changes nothing, so a copy
// keeps the value of its template, and a value with a fault is reported and not applied.
void Session::applyProperties(Unit& u, GameObject& go, const json& j, const std::string& path) {
    std::string err;
    if (const json* v = member(j, "tag")) {
        if (v->is_string() && !v->get_ref<const std::string&>().empty())
            go.setTag(v->get<std::string>());
        else
            fault(u.where(path) + ": tag: expected a text that isn't empty, got " + describeJson(*v));
    }
    if (const json* v = member(j, "layer")) {
        // A number written as 3.0 is no integer for nlohmann and is refused. The range is checked
        // as long long before the value is narrowed: 4294967297 would otherwise turn into layer 1.
        if (!v->is_number_integer())
            fault(u.where(path) + ": layer: expected an integer 0..31, got " + describeJson(*v));
        else if (v->get<long long>() < 0 || v->get<long long>() > 31)
            fault(u.where(path) + ": layer: " + describeJson(*v) + " is out of range 0..31");
        else
            go.setLayer(v->get<int>());
    }
    if (const json* v = member(j, "active")) {
        if (v->is_boolean())
            go.SetActive(v->get<bool>());
        else
            fault(u.where(path) + ": active: expected true or false, got " + describeJson(*v));
    }
    float t[3];
    if (const json* v = member(j, "position")) {
        if (parseFloatArray(*v, t, 3, err))
            go.transform().setLocalPosition({t[0], t[1], t[2]});
        else
            fault(u.where(path) + ": position: " + err);
    }
    if (const json* v = member(j, "rotation")) {
        if (parseFloatArray(*v, t, 3, err))
            go.transform().setLocalRotation(quatFromEuler({t[0], t[1], t[2]}));
        else
            fault(u.where(path) + ": rotation: " + err + " (Euler angles in degrees)");
    }
    if (const json* v = member(j, "scale")) {
        if (parseFloatArray(*v, t, 3, err))
            go.transform().setLocalScale({t[0], t[1], t[2]});
        else
            fault(u.where(path) + ": scale: " + err);
    }
}

void Session::applyComponents(Unit& u, GameObject& go, const json& list, const std::string& path, bool inOverride,
                              bool twice) {
    if (!list.is_array()) {
        fault(u.where(path) + ": components: expected a list of components, got " + describeJson(list));
        return;
    }
    for (std::size_t i = 0; i < list.size(); ++i)
        applyComponent(u, go, list[i], path, i, inOverride, twice);
}

// Works in steps that each rely on the one before: the keys are checked, the type is found, the
// component is added or looked up, its fields are loaded, and last it is enabled or disabled.
// Without a type or a component the entry ends there; a fault in a single field lets the rest go
// on.
void Session::applyComponent(Unit& u, GameObject& go, const json& entry, const std::string& path,
                             std::size_t slot, bool inOverride, bool twice) {
    // Where a fault of this entry is reported; put together only for a fault.
    const auto at = [&] { return u.where(path) + ": components[" + std::to_string(slot) + "]"; };
    if (!entry.is_object()) {
        fault(at() + ": expected a component {\"type\": ...}, got " + describeJson(entry));
        return;
    }
    for (auto it = entry.begin(); it != entry.end(); ++it) {
        const std::string& key = it.key();
        const bool known = std::find(kComponentKeys.begin(), kComponentKeys.end(), key) != kComponentKeys.end();
        if (!known || (key == "add" && !inOverride))
            fault(at() + ": unknown key " + quote(key) +
                  (known ? " (\"add\" belongs in overrides)" : suggestion(key, kComponentKeys)));
    }
    const json* typeKey = member(entry, "type");
    if (!typeKey) {
        fault(at() + ": type: missing");
        return;
    }
    if (!typeKey->is_string()) {
        fault(at() + ": type: expected a type name, got " + describeJson(*typeKey));
        return;
    }
    const std::string& typeName = typeKey->get_ref<const std::string&>();
    const TypeInfo* type = TypeRegistry::instance().find(typeName);
    if (!type) {
        fault(at() + ": unknown type " + quote(typeName) + suggestion(typeName, componentTypeNames()));
        return;
    }
    if (!type->isComponent) {
        fault(at() + ": " + quote(typeName) + " is not a component type");
        return;
    }
    if (type->isA(typeInfoOf<Transform>())) {
        fault(at() + ": every object has its Transform; set position, rotation and scale on the object");
        return;
    }
    // In an object's own list an entry adds a component; in an override it changes the one that is
    // there, unless it says "add": true.
    bool add = !inOverride;
    if (const json* a = member(entry, "add"); a && inOverride) {
        if (a->is_boolean())
            add = a->get<bool>();
        else
            fault(at() + ": add: expected true or false, got " + describeJson(*a));
    }
    Component* comp = nullptr;
    if (add) {
        if (!type->create) {
            fault(at() + ": " + quote(typeName) + " can't be made from a scene file");
            return;
        }
        comp = go.AddComponent(*type);
    } else {
        comp = go.GetComponent(*type);
        if (!comp) {
            fault(at() + ": no " + typeName + " on " + quote(go.name()) + " to change (\"add\": true adds one)");
            return;
        }
    }
    if (!comp) {
        fault(at() + ": " + quote(typeName) + " couldn't be added");
        return;
    }
    // The component may report a type other than the one named in the file, so fields are looked
    // up on its own type; the named type serves when it reports none.
    const TypeInfo& actual = comp->type() ? *comp->type() : *type;
    if (const json* fields = member(entry, "fields")) {
        if (!fields->is_object()) {
            fault(at() + ": fields: expected an object of fields by name, got " + describeJson(*fields));
        } else {
            for (auto it = fields->begin(); it != fields->end(); ++it) {
                const FieldInfo* f = actual.findField(it.key());
                const auto where = [&] { return u.where(path) + ": " + actual.name + "." + it.key(); };
                if (!f) {
                    fault(where() + ": unknown field of " + actual.name + suggestion(it.key(), fieldNames(actual)));
                    continue;
                }
                // A second value for the same field would leave the first one's
                // pending references pointing into a replaced list.
                if (twice && !u.fieldsSet.emplace(comp, f).second) {
                    fault(where() + ": set more than once in this file");
                    continue;
                }
                UnitContext ctx(u, path, actual.name, it.key(), comp);
                f->load(static_cast<void*>(comp), it.value(), ctx);
            }
        }
    }
    // A scene part's file is looked for while the scene loads, so that a wrong name is a fault of
    // the scene and doesn't wait until the part is built. This has to follow the fields, since
    // part->file is one of them. Comparing addresses relies on one TypeInfo for each type.
    static const TypeInfo& partType = typeInfoOf<ScenePart>();
    if (&actual == &partType) {
        const auto* part = static_cast<const ScenePart*>(comp);
        std::string bad = ScenePart::fileFault(part->file);
        std::error_code ec;
        if (bad.empty() && !fs::is_regular_file(root_ / part->file, ec))
            bad = "no file " + part->file + " below the content root";
        if (!bad.empty()) fault(u.where(path) + ": ScenePart.file: " + bad);
    }
    if (const json* e = member(entry, "enabled")) {
        if (e->is_boolean())
            comp->setEnabled(e->get<bool>());
        else
            fault(at() + ": enabled: expected true or false, got " + describeJson(*e));
    }
}

// Entries are applied in file order to the copy, so later paths see earlier changes: once an entry
// has renamed "Body" to "Hull", the next one has to say "Hull/Wheel". An entry whose path finds
// nothing is reported and passed over.
void Session::applyOverrides(Unit& u, GameObject& instance, const json& list, const std::string& path,
                             const std::string& templateName) {
    if (!list.is_array()) {
        fault(u.where(path) + ": overrides: expected a list of {\"path\": ...}, got " + describeJson(list));
        return;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string slot = "overrides[" + std::to_string(i) + "]";
        const std::string at = u.where(path) + ": " + slot;
        const json& entry = list[i];
        if (!entry.is_object()) {
            fault(at + ": expected {\"path\": ...}, got " + describeJson(entry));
            continue;
        }
        for (auto it = entry.begin(); it != entry.end(); ++it)
            if (std::find(kOverrideKeys.begin(), kOverrideKeys.end(), it.key()) == kOverrideKeys.end())
                fault(at + ": unknown key " + quote(it.key()) + suggestion(it.key(), kOverrideKeys));
        const json* p = member(entry, "path");
        if (!p || !p->is_string()) {
            fault(at + ": path: expected a path in the template (\"\" is its root), got " +
                  (p ? describeJson(*p) : std::string("nothing")));
            continue;
        }
        const std::string& rel = p->get_ref<const std::string&>();
        GameObject* target = findBelow(instance, rel);
        if (!target) {
            fault(at + ": path: no object " + quote(rel) + " in template " + quote(templateName));
            continue;
        }
        const std::string targetPath = (rel.empty() || rel == ".") ? path : path + "/" + rel;
        if (const json* n = member(entry, "name")) {
            if (n->is_string() && !n->get_ref<const std::string&>().empty() &&
                n->get_ref<const std::string&>().find('/') == std::string::npos)
                target->setName(n->get<std::string>());
            else
                fault(u.where(targetPath) + ": name: expected a text without \"/\" that isn't empty, got " +
                      describeJson(*n));
        }
        applyProperties(u, *target, entry, targetPath);
        if (const json* comps = member(entry, "components"))
            applyComponents(u, *target, *comps, targetPath, true, true);
    }
}

// Goes by index and moves each entry out first, because a fixup may defer another one, and the
// growing list would move its elements. Entries added on the way are run by the same loop.
void Session::runDeferred(Unit& u) {
    for (std::size_t i = 0; i < u.deferred.size(); ++i) {
        Deferred d = std::move(u.deferred[i]);
        UnitContext ctx(u, d.where, d.owner.get());
        d.fixup(ctx);
        // The fixup has run once without finding its object. It is handed to the part with its
        // place and owner, and loadPart calls it again, so a fixup has to bear being run twice.
        if (ctx.waitsFor) ctx.waitsFor->wait({std::move(d.where), d.owner, std::move(d.fixup)});
    }
    u.deferred.clear();
}

GameObject* Session::findInScene(Unit& u, const std::vector<std::string_view>& parts) {
    // While a part is built, paths start at the roots of the loaded scene, and PartRoots adds the
    // part's objects below the placeholder. The part can thus refer to objects outside itself.
    if (u.sceneRoots) {
        const PartRoots part{u.placeholder, &u.roots};
        for (GameObject* r : *u.sceneRoots)
            if (GameObject* found = follow(*r, parts, 0, part)) return found;
        return nullptr;
    }
    // Made once and not updated, with views of the names as keys: the roots have to be complete
    // and keep their names from here on. Roots that share a name stay in file order and are tried
    // in turn.
    if (u.rootsByName.empty())
        for (GameObject* r : u.roots) u.rootsByName[r->name()].push_back(r);
    if (auto named = u.rootsByName.find(parts[0]); named != u.rootsByName.end())
        for (GameObject* r : named->second) {
            if (parts.size() == 1) return r;
            if (GameObject* found = descend(r->transform().children(), parts, 1)) return found;
        }
    return nullptr;
}

// Drops names from the end and asks for the object at each shorter path: "Level/Room/Door/Handle"
// tries "Level/Room/Door", then "Level/Room", then "Level", and the first with an unbuilt part is
// returned. A path of one name has nothing above it, so it gives null.
ScenePart* Session::partOnTheWay(Unit& u, const json& ref) {
    const json* p = ref.is_object() ? member(ref, "path") : &ref;
    if (!p || !p->is_string() || p->get_ref<const std::string&>().empty()) return nullptr;
    std::vector<std::string_view> parts = splitPath(p->get_ref<const std::string&>());
    // The placeholder lies on the path, with something of the path below it.
    while (parts.size() > 1) {
        parts.pop_back();
        // The placeholder of the part being built doesn't count: its objects are already searched,
        // so a path missing there is a real fault and would wait for nothing.
        if (GameObject* on = findInScene(u, parts); on && &on->transform() != u.placeholder)
            if (auto* part = on->GetComponent<ScenePart>(); part && !part->built()) return part;
    }
    return nullptr;
}

GameObject* Session::resolve(Unit& u, const json& ref, std::string& err) {
    std::string path;
    if (ref.is_string()) {
        path = ref.get<std::string>();
    } else if (ref.is_object()) {
        for (auto it = ref.begin(); it != ref.end(); ++it)
            if (std::find(kReferenceKeys.begin(), kReferenceKeys.end(), it.key()) == kReferenceKeys.end()) {
                err = "unknown key " + quote(it.key()) + " in a reference (\"path\", \"component\" or \"template\")";
                return nullptr;
            }
        const json* t = member(ref, "template");
        const json* p = member(ref, "path");
        if (t && p) {
            err = "a reference has either \"path\" or \"template\", not both";
            return nullptr;
        }
        if (t) {
            if (!t->is_string()) {
                err = "template: expected a template name, got " + describeJson(*t);
                return nullptr;
            }
            return templateNamed(&u, t->get<std::string>(), true, err);
        }
        if (!p) {
            err = "a reference needs \"path\" or \"template\"";
            return nullptr;
        }
        if (!p->is_string()) {
            err = "path: expected an object path, got " + describeJson(*p);
            return nullptr;
        }
        path = p->get<std::string>();
    } else {
        err = "expected a reference, got " + describeJson(ref);
        return nullptr;
    }

    // In a template the path starts below the root, and an empty one means the root itself. In a
    // scene there is no such object to mean, so an empty path is a fault there.
    if (u.asTemplate) {
        GameObject* found = u.templateRoot ? findBelow(*u.templateRoot, path) : nullptr;
        if (!found) err = "no object " + quote(path) + " in template " + quote(u.templateName);
        return found;
    }
    if (path.empty()) {
        err = "an empty path refers to nothing";
        return nullptr;
    }
    if (GameObject* found = findInScene(u, splitPath(path))) return found;
    err = "no object " + quote(path) + " in the scene";
    return nullptr;
}

// ------------------------------------------------------------ scene files

LoadReport Session::loadScene(std::string_view text, const std::string& label) {
    // Builds the scene staged and commits nothing: on success the objects are still staged when
    // the report goes back, with the roots and the file's own templates in it.
    LoadReport report;
    LocalTemplates locals;
    Unit u(*this, label, false, "", &locals);
    try {
        // Comes before the parse, so that workers can start on the templates while this thread
        // parses the scene.
        readAhead(templateNamesIn(text));
        // The shared pointer keeps the value alive until the build is done, even if another load
        // pushes it out of the cache. A text that can't be parsed isn't kept.
        std::shared_ptr<const json> parsed = ParsedScenes::find(label, text);
        if (!parsed) {
            json fresh;
            if (parseJson(text, label, fresh, faults)) parsed = ParsedScenes::keep(label, text, std::move(fresh));
        }
        if (parsed) {
            const json& j = *parsed;
            if (!j.is_object()) {
                fault(label + ": expected {\"objects\": [...]}, got " + describeJson(j));
            } else {
                for (auto it = j.begin(); it != j.end(); ++it) {
                    if (it.key() == kNoteKey) {
                        if (const std::string bad = noteFault(*it); !bad.empty()) fault(label + ": " + bad);
                    } else if (it.key() != "objects" && it.key() != "templates") {
                        fault(label + ": unknown key " + quote(it.key()) +
                              suggestion(it.key(), {"objects", "templates", "note"}));
                    }
                }
                if (const json* defs = member(j, "templates")) {
                    if (!defs->is_object()) {
                        fault(label + ": templates: expected an object of templates by name, got " +
                              describeJson(*defs));
                    } else {
                        locals.defs = defs;
                        // Each template with a valid name is built, used or not, so that its
                        // faults show up. The text localTemplate leaves in `err` is dropped,
                        // because the faults behind it are already in the list.
                        for (auto it = defs->begin(); it != defs->end(); ++it) {
                            std::string err;
                            if (!validTemplateName(it.key(), err) || it.key().find('/') != std::string::npos)
                                fault(label + ": templates: " + quote(it.key()) + " is not a template name");
                            else
                                localTemplate(locals, label, it.key(), false, err);
                        }
                    }
                }
                const json* objects = member(j, "objects");
                if (!objects) {
                    fault(label + ": objects: missing");
                } else if (!objects->is_array()) {
                    fault(label + ": objects: expected a list of objects, got " + describeJson(*objects));
                } else {
                    for (std::size_t i = 0; i < objects->size(); ++i)
                        buildObject(u, (*objects)[i], nullptr, "", "objects", i);
                }
                // After the last object, as a reference may name one that stands further down.
                runDeferred(u);
            }
        }
    } catch (const std::exception& e) {
        fault(label + ": reading stopped: " + e.what());
    }
    // One fault refuses the whole scene. The staged objects and the file's own templates are taken
    // away; templates from files stay in the library for the next load.
    if (!faults.empty()) {
        world_.discardStaged();
        for (auto& t : locals.order)
            if (GameObject* go = t.get()) world_.destroyImmediate(*go);
        report.ok = false;
        report.faults = faults;
        return report;
    }
    report.roots.assign(u.roots.begin(), u.roots.end());
    report.localTemplates = std::move(locals.order);
    return report;
}

// ------------------------------------------------------------ scene parts

void Session::loadPart(std::string_view text, const std::string& label, ScenePart& part,
                       const std::vector<GameObject*>& sceneRoots, std::vector<std::string>& unresolved) {
    // The part's objects are built without a parent and with the placeholder's path before theirs
    // in messages; they become its children when buildPartIn commits them. The unit has no
    // file-local templates, so names lead to files or templates made in the world.
    GameObject& holder = part.gameObject();
    const std::string holderPath = holder.path();
    Unit u(*this, label, false, "", nullptr);
    u.sceneRoots = &sceneRoots;
    u.placeholder = &holder.transform();
    try {
        readAhead(templateNamesIn(text));
        json j;
        if (parseJson(text, label, j, faults)) {
            const json* object = j.is_object() ? member(j, "object") : nullptr;
            if (!j.is_object()) {
                fault(label + ": expected {\"object\": {...}}, got " + describeJson(j));
            } else {
                for (auto it = j.begin(); it != j.end(); ++it) {
                    if (it.key() == kNoteKey) {
                        if (const std::string bad = noteFault(*it); !bad.empty()) fault(label + ": " + bad);
                    } else if (it.key() != "object") {
                        fault(label + ": unknown key " + quote(it.key()) + suggestion(it.key(), {"object", "note"}));
                    }
                }
                if (!object) fault(label + ": object: missing");
            }
            if (object && !object->is_object()) {
                fault(label + ": object: expected {\"name\": " + quote(holder.name()) +
                      ", \"children\": [...]}, got " + describeJson(*object));
            } else if (object) {
                const std::string at = label + ": " + holderPath;
                for (auto it = object->begin(); it != object->end(); ++it) {
                    const std::string& key = it.key();
                    if (key == "name") {
                        if (!it->is_string() || it->get_ref<const std::string&>() != holder.name())
                            fault(at + ": name: expected " + quote(holder.name()) +
                                  " (the name of the placeholder in the scene), got " + describeJson(*it));
                    } else if (key == kNoteKey) {
                        if (const std::string bad = noteFault(*it); !bad.empty()) fault(at + ": " + bad);
                    } else if (key == "children") {
                        continue;
                    } else if (std::find(kObjectKeys.begin(), kObjectKeys.end(), key) != kObjectKeys.end()) {
                        fault(at + ": " + key + ": a part brings children only; set it on the placeholder in the scene");
                    } else {
                        fault(at + ": unknown key " + quote(key) + suggestion(key, {"name", "children", "note"}));
                    }
                }
                if (!member(*object, "name")) fault(at + ": name: missing");
                if (const json* children = member(*object, "children")) {
                    if (!children->is_array())
                        fault(at + ": children: expected a list of objects, got " + describeJson(*children));
                    else
                        for (std::size_t i = 0; i < children->size(); ++i)
                            buildObject(u, (*children)[i], nullptr, holderPath, "children", i);
                }
                runDeferred(u);
            }
        }
        ReadAhead::dispose(std::move(j));
        if (faults.empty()) {
            // The scene's references into the part, now that it exists.
            for (ScenePart::Waiting& w : part.takeWaiting()) {
                if (!w.owner) continue;  // its component is gone
                UnitContext ctx(u, w.where, w.owner.get());
                // What is still missing is a fault of the scene and not of the part, so it goes to
                // `unresolved` and doesn't keep the part from being built.
                ctx.reportTo(&unresolved);
                w.fixup(ctx);
                // The path may lead on into a further part that isn't built; the reference then
                // waits for that one.
                if (ctx.waitsFor) ctx.waitsFor->wait(std::move(w));
            }
            runDeferred(u);
        }
    } catch (const std::exception& e) {
        fault(label + ": reading stopped: " + e.what());
    }
}

// Builds `part` staged in a scene of `sceneRoots`. With `commit` it joins the
// scene below its placeholder; else (a content check) it stays staged.
LoadReport buildPartIn(World& world, const fs::path& root, ScenePart& part,
                       const std::vector<GameObject*>& sceneRoots, bool commit) {
    LoadReport report;
    if (part.built()) return report;
    const auto refuse = [&](std::string fault) {
        report.ok = false;
        report.faults.push_back(std::move(fault));
        return report;
    };
    GameObject& holder = part.gameObject();
    if (const std::string bad = ScenePart::fileFault(part.file); !bad.empty())
        return refuse(holder.path() + ": ScenePart.file: " + bad);
    const fs::path full = root / part.file;
    const std::string label = ContentPaths::label(full, root);
    std::string text, problem;
    if (!readFile(full, text, problem))
        return refuse(label + ": can't read the file" + problem + " (the part of " + quote(holder.path()) + ")");
    if (commit) world.commitStaged();  // nothing else may be half-built
    Session session(world, root);
    session.loadPart(text, label, part, sceneRoots, report.unresolved);
    if (!session.faults.empty()) {
        // Without `commit` the staged objects stay even after faults; checkContent discards them
        // with the scene's.
        if (commit) world.discardStaged();
        report.ok = false;
        report.faults = std::move(session.faults);
        return report;
    }
    if (commit) {
        world.commitStagedUnder(holder.transform());
        // Marked after the commit: from then on partOnTheWay no longer makes references wait for
        // this part.
        part.markBuilt();
    }
    return report;
}

std::string joinLines(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) {
        if (!out.empty()) out += '\n';
        out += l;
    }
    return out;
}

}  // namespace

std::string LoadReport::text() const { return joinLines(faults); }

// Takes the content root as it is now; a later ContentPaths::setRoot doesn't reach this loader.
SceneFileLoader::SceneFileLoader(World& world) : SceneFileLoader(world, ContentPaths::root()) {}
SceneFileLoader::SceneFileLoader(World& world, std::filesystem::path contentRoot)
    : world_(world), root_(std::move(contentRoot)) {}

LoadReport SceneFileLoader::loadSceneFile(const std::filesystem::path& file) {
    const fs::path full = file.is_absolute() ? file : root_ / file;
    const std::string label = ContentPaths::label(full, root_);
    std::string text, problem;
    if (!readFile(full, text, problem)) {
        LoadReport report;
        report.ok = false;
        report.faults.push_back(label + ": can't read the file" + problem);
        return report;
    }
    return loadSceneText(text, label);
}

LoadReport SceneFileLoader::loadSceneText(std::string_view text, std::string_view label) {
    // A Session lasts for one call. What failed is forgotten with it, while finished file
    // templates stay with the world. The label is also the key under which the parsed scene is
    // kept, so two texts under one label push each other out.
    Session session(world_, root_);
    return session.loadScene(text, std::string(label));
}

namespace {
// `faults` is replaced, not added to. The faults found in files come first and the closing message
// after them, such as `template "Tree" has faults`.
GameObject* loadTemplateFrom(World& world, const fs::path& root, std::string_view name, bool resourcesOnly,
                             std::vector<std::string>& faults) {
    Session session(world, root);
    std::string err;
    GameObject* made = nullptr;
    const std::string n(name);
    if (!resourcesOnly) {
        made = session.templateNamed(nullptr, n, false, err);
    } else if (validTemplateName(n, err)) {
        // Goes straight to resources/, so that neither a file of that name in templates/ nor a
        // template made in the world is taken for it.
        const fs::path file = root / "resources" / (n + ".json");
        std::error_code ec;
        if (fs::exists(file, ec))
            made = session.fileTemplate(n, file, false, err);
        else
            err = "no resource " + quote(n) + " (looked for resources/" + n + ".json)";
    }
    faults = std::move(session.faults);
    if (!made && !err.empty()) faults.push_back(err);
    return made;
}
}  // namespace

LoadReport SceneFileLoader::buildPart(ScenePart& part) {
    LoadReport report = buildPartIn(world_, root_, part, world_.roots(), true);
    for (const auto& line : report.unresolved) Log::error(line);
    return report;
}

GameObject* SceneFileLoader::loadTemplate(std::string_view name, std::string* error) {
    std::vector<std::string> faults;
    GameObject* made = loadTemplateFrom(world_, root_, name, false, faults);
    if (error) *error = joinLines(faults);
    return made;
}

GameObject* SceneFileLoader::loadResource(std::string_view name, std::string* error) {
    std::vector<std::string> faults;
    GameObject* made = loadTemplateFrom(world_, root_, name, true, faults);
    if (error) *error = joinLines(faults);
    return made;
}

LoadReport checkContent(const std::filesystem::path& contentRoot) {
    LoadReport all;
    World scratch;  // current while it lives; nothing of it is kept
    SceneFileLoader loader(scratch, contentRoot);
    const auto jsonFiles = [](const fs::path& dir) { return ContentPaths::jsonFilesUnder(dir); };
    for (const fs::path& file : jsonFiles(contentRoot / "scenes")) {
        // Skipped in the scenes folder itself; a file of that name in a subfolder is checked like
        // a scene.
        if (file.parent_path() == contentRoot / "scenes" && file.filename() == ContentPaths::kBuildListFile) continue;
        LoadReport r = loader.loadSceneFile(file);
        std::vector<ScenePart*> parts;
        std::vector<GameObject*> below(r.roots.size());
        std::transform(r.roots.begin(), r.roots.end(), below.begin(), [](const Handle<GameObject>& h) { return h.get(); });
        // Walks the staged objects with a list in place of recursion, and collects the parts
        // before building them, as that stages more objects. A scene with faults has no roots, so
        // there is nothing to walk.
        while (!below.empty()) {
            GameObject* go = below.back();
            below.pop_back();
            if (auto* part = go->GetComponent<ScenePart>()) parts.push_back(part);
            for (Transform* t : go->transform().children()) below.push_back(&t->gameObject());
        }
        std::vector<GameObject*> roots(r.roots.size());
        std::transform(r.roots.begin(), r.roots.end(), roots.begin(), [](const Handle<GameObject>& h) { return h.get(); });
        for (ScenePart* part : parts) {
            LoadReport p = buildPartIn(scratch, contentRoot, *part, roots, false);
            r.faults.insert(r.faults.end(), p.faults.begin(), p.faults.end());
            // Counted as faults here, while SceneFileLoader::buildPart merely logs them.
            r.faults.insert(r.faults.end(), p.unresolved.begin(), p.unresolved.end());
        }
        scratch.discardStaged();
        all.faults.insert(all.faults.end(), r.faults.begin(), r.faults.end());
    }
    for (const char* folder : {"templates", "resources"}) {
        const fs::path dir = contentRoot / folder;
        for (const fs::path& file : jsonFiles(dir)) {
            // templates/Props/Tree.json becomes "Props/Tree", the form in which scenes name it.
            std::string name = file.lexically_relative(dir).replace_extension().generic_string();
            std::vector<std::string> faults;
            loadTemplateFrom(scratch, contentRoot, name, std::string_view(folder) == "resources", faults);
            all.faults.insert(all.faults.end(), faults.begin(), faults.end());
        }
    }
    all.ok = all.faults.empty();
    return all;
}

bool checkOperation(const TypeInfo& type, std::string_view op, std::string& error) {
    if (type.findOp(op)) return true;
    std::vector<std::string> names;
    // Starts at the type and goes up its bases, so operations it inherits are suggested too.
    for (const TypeInfo* t = &type; t; t = t->base)
        for (const auto& o : t->ops) names.push_back(o.name);
    error = "unknown operation " + quote(op) + " of " + type.name + suggestion(op, names);
    return false;
}

// checkOperation comes first and makes sure that findOp finds the operation. An operation without
// an argument accepts an empty one; for the others even an empty text goes to parseOpArg, which
// decides.
bool checkOperationCall(const TypeInfo& type, std::string_view op, std::string_view argument, std::string& error) {
    if (!checkOperation(type, op, error)) return false;
    const OpInfo* info = type.findOp(op);
    if (info->arg == ArgKind::None) {
        if (argument.empty()) return true;
        error = type.name + "." + std::string(op) + " takes no argument, got " + quote(argument);
        return false;
    }
    std::string err;
    if (!parseOpArg(info->arg, argument, err)) {
        error = type.name + "." + std::string(op) + ": " + err;
        return false;
    }
    return true;
}

}  // namespace engine
