/*
 * Hands the authored per-layer distances to the camera on the same object when the component
 * starts. Start finds the camera, has distances check and flatten the table, and passes the result
 * on only if both succeed; on either failure it logs and leaves the camera alone.
 */
#include "game/quality/ManualCameraClipping.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Camera.h"

#include "game/Layer.h"

namespace game {

HR_REGISTER_RECORD(LayerClipDistance, [](auto& t) {
    t.field("layerName", &LayerClipDistance::layerName);
    t.field("clipDistance", &LayerClipDistance::clipDistance);
});

HR_REGISTER_TYPE(ManualCameraClipping, [](auto& t) {
    t.field("defaultClipDistance", &ManualCameraClipping::defaultClipDistance);
    t.field("oldDefaultClipDistance", &ManualCameraClipping::oldDefaultClipDistance);
    t.field("furthestClipDistance", &ManualCameraClipping::furthestClipDistance);
    t.field("layerClipDistances", &ManualCameraClipping::layerClipDistances);
    t.op("ResetDefaults", &ManualCameraClipping::ResetDefaults);
});

bool ManualCameraClipping::distances(std::vector<float>& out, std::string& error) const {
    // Cleared before the check, so a failed call leaves the list empty and not filled with older
    // values.
    out.clear();
    // An entry's position is its layer number; the stored layerName is not consulted, so a short
    // or long table cannot be matched to layers.
    if (layerClipDistances.size() != static_cast<std::size_t>(kLayerCount)) {
        error = fmt::format("layerClipDistances holds {} entries, expected exactly {} (one per layer)",
                            layerClipDistances.size(), kLayerCount);
        return false;
    }
    for (const auto& e : layerClipDistances) out.push_back(e.clipDistance);
    return true;
}

void ManualCameraClipping::Start() {
    Camera* camera = gameObject().GetComponent<Camera>();
    if (!camera) {
        Log::warningf("ManualCameraClipping '{}': no Camera on the object; the view distances are not set",
                      gameObject().path());
        return;
    }
    std::vector<float> values;
    std::string error;
    if (!distances(values, error)) {
        Log::errorf("ManualCameraClipping '{}': {}; the camera keeps its view distances", gameObject().path(), error);
        return;
    }
    camera->setLayerCullDistances(values);
}

// Changes the distances in the table only. The names and the other default and furthest fields
// stay, and the camera is not told, since the hand-over happens in Start.
void ManualCameraClipping::ResetDefaults() {
    for (auto& e : layerClipDistances) e.clipDistance = defaultClipDistance;
}

}  // namespace game
