#pragma once
// Per-layer view distances for the camera on the same object: trees and
// props vanish sooner than roads and buildings. On its first frame the
// camera gets the 32 distances of the table, in layer order (0 draws the
// layer to the far clip plane).
//
// The table is kept tidy by tidyClippingTable (names after the layers, no
// 0 entries, far plane at the largest entry); the content check reports a
// shipped table that is not.
#include "engine/core/Component.h"

#include <string>
#include <vector>

#include "game/Layer.h"

namespace game {

struct LayerClipDistance {
    std::string layerName;
    float clipDistance = 0.0f;  // 0: the camera's far plane
};

class ManualCameraClipping : public Behaviour {
public:
    static constexpr int kLayerCount = 32;

    float defaultClipDistance = 0.0f;
    float oldDefaultClipDistance = 0.0f;
    float furthestClipDistance = 0.0f;
    std::vector<LayerClipDistance> layerClipDistances = std::vector<LayerClipDistance>(kLayerCount);

    void Start() override;
    // Every entry back to defaultClipDistance.
    void ResetDefaults();

    // The 32 distances as the camera takes them; false (with `error` set)
    // when the table does not hold exactly 32 entries.
    bool distances(std::vector<float>& out, std::string& error) const;
};

}  // namespace game
