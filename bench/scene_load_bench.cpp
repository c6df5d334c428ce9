// Reading a large scene file: 5,000 objects (1,000 groups of a root and four
// children), each with a transform and a behaviour of a few fields, one of
// them a reference. The goal is a load under 50 ms.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/io/SceneFile.h"
#include "engine/reflect/Reflect.h"

using namespace engine;

namespace {

// A scene is generated as JSON text, written to a temporary directory and loaded repeatedly
// through SceneFileLoader. This behaviour supplies the fields each object fills in, and its
// registered names must match the keys in that text. One benchmark times loading into the staging
// area alone, the other adds the commit. Both clean up with the timer paused, so each round starts
// without the last one's objects.
class BenchMover : public Behaviour {
public:
    int count = 0;
    float speed = 0.0f;
    std::string label;
    glm::vec3 offset{0.0f};
    Handle<GameObject> target;
};
HR_REGISTER_TYPE(BenchMover, [](auto& t) {
    t.field("count", &BenchMover::count);
    t.field("speed", &BenchMover::speed);
    t.field("label", &BenchMover::label);
    t.field("offset", &BenchMover::offset);
    t.field("target", &BenchMover::target);
});

constexpr int kGroups = 1000;
constexpr int kChildren = 4;

// Builds one object as JSON, with values varied by i: 100 gives position [3, 0.5, 11] and a turn
// of 100 degrees. The children text must already be joined by commas; when empty, the key is left
// out.
std::string object(const std::string& name, int i, const std::string& target, const std::string& children) {
    std::string s = "{\"name\": \"" + name + "\", \"position\": [" + std::to_string(i % 97) + ", 0.5, " +
                    std::to_string(i % 89) + "], \"rotation\": [0, " + std::to_string(i % 360) +
                    ", 0], \"scale\": [1, 1, 1], \"components\": [{\"type\": \"BenchMover\", \"fields\": {\"count\": " +
                    std::to_string(i) + ", \"speed\": 2.5, \"label\": \"item " + std::to_string(i) +
                    "\", \"offset\": [0, 1, 0], \"target\": \"" + target + "\"}}]";
    if (!children.empty()) s += ", \"children\": [" + children + "]";
    return s + "}";
}

std::string generateScene() {
    std::string text = "// generated for the benchmark\n{\"objects\": [\n";
    for (int g = 0; g < kGroups; ++g) {
        const std::string group = "Group" + std::to_string(g);
        std::string children;
        for (int c = 0; c < kChildren; ++c) {
            if (c) children += ", ";
            // Numbers run on across groups, so group 2 holds items 8 to 11. Each child refers to
            // its group by name.
            children += object("Item" + std::to_string(c), g * kChildren + c, group, "");
        }
        if (g) text += ",\n";
        // The root refers to its own first child by path, and that child is written later in the
        // same object.
        text += object(group, g, group + "/Item0", children);
    }
    return text + "\n]}\n";
}

struct SceneFileOnDisk {
    // The process id keeps simultaneous runs apart. This member must stay ahead of file, whose
    // initializer uses it.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("hr_scene_load_bench-" + std::to_string(::getpid()));
    std::filesystem::path file = dir / "scenes" / "big.json";
    SceneFileOnDisk() {
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // a loader opens it.
        std::ofstream(file) << generateScene();
    }
    ~SceneFileOnDisk() {
        std::error_code ec;
        // The error code overload reports a failed removal without throwing from the destructor.
        std::filesystem::remove_all(dir, ec);
    }
};

// Read, parse and build the 5,000 objects staged.
void BM_LoadSceneFile5000(benchmark::State& state) {
    SceneFileOnDisk disk;
    World world;
    SceneFileLoader loader(world, disk.dir);
    for (auto _ : state) {
        LoadReport r = loader.loadSceneFile("scenes/big.json");
        // Objects under the roots aren't counted here, only the 1000 groups.
        if (!r.ok || r.roots.size() != kGroups) state.SkipWithError("the generated scene didn't load");
        state.PauseTiming();
        world.discardStaged();
        world.step(0.0);  // releases what was thrown away
        state.ResumeTiming();
    }
    state.counters["objects"] = kGroups * (1 + kChildren);
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(disk.file));
}
BENCHMARK(BM_LoadSceneFile5000)->Unit(benchmark::kMillisecond);

// The same, then the objects join the scene (creation and OnEnable).
void BM_LoadAndCommitSceneFile5000(benchmark::State& state) {
    SceneFileOnDisk disk;
    World world;
    SceneFileLoader loader(world, disk.dir);
    for (auto _ : state) {
        LoadReport r = loader.loadSceneFile("scenes/big.json");
        if (!r.ok) state.SkipWithError("the generated scene didn't load");
        world.commitStaged();
        state.PauseTiming();
        // The objects have left staging by now, so the scene itself is unloaded.
        world.unloadScene();
        world.step(0.0);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadAndCommitSceneFile5000)->Unit(benchmark::kMillisecond);

}  // namespace
