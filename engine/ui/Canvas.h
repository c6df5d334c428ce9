#pragma once
// A screen-space canvas: the root of a tree of UI elements drawn over the
// world. Its elements are laid out in canvas units, which the scale maps to
// pixels; with ScaleWithScreenSize a layout made for the reference resolution
// keeps its proportions on any screen, matching width and height by
// `matchWidthOrHeight` (0 width, 1 height, 0.5 both in equal measure).
//
// Canvases draw in rising sortingOrder (creation order on ties); a canvas
// under another canvas is part of its parent's tree.
#include <glm/glm.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

enum class CanvasScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
const std::vector<std::pair<std::string, int>>& hrEnumTable(CanvasScaleMode*);

class Canvas : public Component {
public:
    int sortingOrder = 0;
    CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    glm::vec2 referenceResolution{1280.0f, 720.0f};
    float matchWidthOrHeight = 0.5f;
    float scaleFactor = 1.0f;  // ConstantPixelSize only

    // Pixels per canvas unit on a screen of that size.
    float scaleFor(const glm::vec2& screen) const;
    // Not under another canvas.
    bool isRootCanvas() const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
