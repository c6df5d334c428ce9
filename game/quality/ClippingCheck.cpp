/*
 * Checks the camera clipping tables of scene objects and returns one text line per finding,
 * changing neither the components nor the cameras. The scene-wide check loads the layer names
 * once, then runs the per-object check on the objects of each scene and gathers the lines into one
 * list.
 */
#include "game/quality/ClippingCheck.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/quality/ClippingTidy.h"
#include "game/quality/ManualCameraClipping.h"
#include "game/util/ShippedContent.h"

#include <fmt/format.h>

#include "game/Layer.h"

namespace game {

std::vector<std::string> checkClippingTables(const std::string& label, const std::vector<GameObject*>& objects,
                                             const LayerNames& layers) {
    std::vector<std::string> out;
    for (GameObject* go : objects)
        for (ManualCameraClipping* clip : go->GetComponents<ManualCameraClipping>()) {
            const std::string where = fmt::format("{}: {}: ManualCameraClipping", label, go->path());
            const Camera* camera = go->GetComponent<Camera>();
            // The table needs the camera's near and far planes, so a component without a camera is
            // reported and skipped, and the loop goes on.
            if (!camera) {
                out.push_back(where + ": no Camera on the object");
                continue;
            }
            ClippingTable table;
            table.defaultClipDistance = clip->defaultClipDistance;
            table.oldDefaultClipDistance = clip->oldDefaultClipDistance;
            table.furthestClipDistance = clip->furthestClipDistance;
            table.entries = clip->layerClipDistances;
            table.nearClipPlane = camera->nearClipPlane;
            table.farClipPlane = camera->farClipPlane;
            // Each change the tidy rules would make becomes a finding, so a table they would leave
            // as it is adds no line.
            for (const auto& change : clippingTableChanges(table, layers)) out.push_back(where + ": " + change);
        }
    return out;
}

std::vector<std::string> checkShippedClippingTables(const std::filesystem::path& contentRoot) {
    std::vector<std::string> faults;
    // The same list goes to the layer loading and the scene walk, so whatever they add stands
    // beside the clipping findings.
    const LayerNames layers = LayerNames::shipped(contentRoot, faults);
    forEachShippedScene(
        contentRoot,
        [&](const std::string& label, const std::vector<GameObject*>& objects) {
            // The returned lines are temporary, so their text can be moved instead of copied.
            for (auto& line : checkClippingTables(label, objects, layers)) faults.push_back(std::move(line));
        },
        faults);
    return faults;
}

}  // namespace game
