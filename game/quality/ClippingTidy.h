#pragma once
// The tidying a per-layer clipping table gets while it is authored, as a
// pure function: the content check runs it over every shipped table and
// reports each one it would change.
//
// In order: each entry is named after its layer ("Layer Not Defined" for a
// layer with no name); when the default has changed, entries still at the
// old default take the new one; the camera's far plane becomes the largest
// entry (or, when that is 0 or nearer than the near plane, the default and
// the furthest distance become the far plane); entries of 0 take the default.
#include <string>
#include <vector>

#include "game/quality/LayerNames.h"
#include "game/quality/ManualCameraClipping.h"

#include "game/Layer.h"

namespace game {

inline constexpr const char* kLayerNotDefined = "Layer Not Defined";

struct ClippingTable {
    float defaultClipDistance = 0.0f;
    float oldDefaultClipDistance = 0.0f;
    float furthestClipDistance = 0.0f;
    std::vector<LayerClipDistance> entries;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
};

ClippingTable tidyClippingTable(ClippingTable table, const LayerNames& layers);

// What tidying would change, one line per difference ("layerClipDistances[8]:
// layerName "" would become "Roads""); empty when the table is tidy. A table
// that does not hold exactly 32 entries is reported as such.
std::vector<std::string> clippingTableChanges(const ClippingTable& table, const LayerNames& layers);

}  // namespace game
