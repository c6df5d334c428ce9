#include "engine/scenes/SceneManager.h"

#include <chrono>
#include <future>
#include <vector>

#include "engine/core/World.h"
#include "engine/io/ContentPaths.h"
#include "engine/platform/FreedMemory.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

// What the world keeps of the loaded scene.
struct SceneState : WorldSystem {
    explicit SceneState(World&) {}
    SceneRef active;
    // The scene file's own templates; released when the scene is replaced.
    std::vector<Handle<GameObject>> localTemplates;
    std::future<void> pagesReleased;  // waited for when the world goes
};

std::string faultCount(std::size_t n) { return std::to_string(n) + (n == 1 ? " fault" : " faults"); }

LoadReport load(World& world, const SceneEntry& entry) {
    const auto began = std::chrono::steady_clock::now();
    SceneFileLoader loader(world, ContentPaths::root());
    LoadReport report = loader.loadSceneFile(ContentPaths::scenes() / entry.file);
    if (!report.ok) {
        for (const auto& f : report.faults) Log::error(f);
        Log::errorf("scene \"{}\" refused: {}", entry.name, faultCount(report.faults.size()));
        return report;
    }
    SceneState& state = world.system<SceneState>();
    world.unloadScene();
    for (auto& t : state.localTemplates)
        if (GameObject* go = t.get()) world.destroyImmediate(*go);
    state.localTemplates = report.localTemplates;
    state.active = {entry.index, entry.name};
    world.commitStaged();
    // Reading the files freed far more than the scene keeps (parsed text on
    // the loader's threads): after the first load, give those pages back
    // while the first frames are made, or they stay resident. Later loads
    // leave them to the allocator, which reuses them for the next load.
    if (!state.pagesReleased.valid()) state.pagesReleased = std::async(std::launch::async, releaseFreedMemory);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
    Log::infof("scene \"{}\" loaded in {:.1f} ms", entry.name, ms);
    return report;
}

// The two overloads let the templates below take an index or a name with the same code. The result
// points into `list`, which must outlive its use.
const SceneEntry* findEntry(const BuildList& list, int index, std::string& why) {
    const SceneEntry* e = list.byIndex(index);
    if (!e) why = fmt::format("no scene with build index {} (the build list has {} scenes)", index, list.count());
    return e;
}

const SceneEntry* findEntry(const BuildList& list, std::string_view name, std::string& why) {
    const SceneEntry* e = list.byName(name);
    if (!e) why = fmt::format("no scene named \"{}\" in the build list", name);
    return e;
}

template <typename Key>
void requestLoad(const Key& key) {
    const BuildList list = SceneManager::buildList();
    std::string why;
    const SceneEntry* e = findEntry(list, key, why);
    if (!e) {
        Log::error("LoadScene ignored: " + why);
        return;
    }
    // Captures a copy of the entry, since the list it points into is gone when this function
    // returns. The report is dropped; load() has already logged any faults.
    World::current().requestLoad([entry = *e](World& w) { load(w, entry); });
}

template <typename Key>
LoadReport loadAtOnce(const Key& key) {
    const BuildList list = SceneManager::buildList();
    std::string why;
    // The report can be returned directly here, as the list is alive for the whole call.
    if (const SceneEntry* e = findEntry(list, key, why)) return load(World::current(), *e);
    Log::error("scene load refused: " + why);
    // An unknown key gives the same kind of report as a faulty file, so callers need only test
    // `ok`.
    LoadReport refused;
    refused.ok = false;
    refused.faults.push_back(why);
    return refused;
}

}  // namespace

void SceneManager::LoadScene(int buildIndex) { requestLoad(buildIndex); }
void SceneManager::LoadScene(std::string_view name) { requestLoad(name); }
LoadReport SceneManager::loadNow(int buildIndex) { return loadAtOnce(buildIndex); }
LoadReport SceneManager::loadNow(std::string_view name) { return loadAtOnce(name); }

// The state is first requested by a successful load; before that the lookup can give null, and the
// default reference with index -1 is returned.
SceneRef SceneManager::activeScene() {
    const SceneState* state = World::current().findSystem<SceneState>();
    return state ? state->active : SceneRef{};
}

int SceneManager::sceneCountInBuildSettings() { return buildList().count(); }

BuildList SceneManager::buildList() {
    std::vector<std::string> faults;
    BuildList list = BuildList::read(ContentPaths::root(), faults);
    for (const auto& f : faults) Log::error(f);
    return list;
}

}  // namespace engine
