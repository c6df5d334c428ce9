// A scene file (and, through "template" and "templates", template files):
// any text loads or is refused with faults, against the shipped content.
#include "FuzzInput.h"
#include "engine/core/World.h"
#include "engine/io/ContentPaths.h"
#include "engine/io/SceneFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::World world;
    engine::SceneFileLoader loader(world, HR_CONTENT_DIR);
    const engine::LoadReport report = loader.loadSceneText(fuzz::text(data, size), "scenes/fuzz.json");
    fuzz::require(report.ok || !report.faults.empty(), "a refused scene says why");
    fuzz::quietLog();
    return 0;
}
