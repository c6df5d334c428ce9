#pragma once
// Where a UI element sits inside its parent's rectangle. The anchors are
// fractions of the parent's rectangle (0,0 bottom-left, 1,1 top-right); the
// element's size is the anchors' span plus sizeDelta; its pivot (a fraction
// of its own rectangle) sits at the anchors' point of the same fraction plus
// anchoredPosition. The object's Transform local scale (x, y) scales it
// around the pivot, children included; under a canvas the Transform's
// position and rotation are not used.
//
// An object under a canvas without a RectTransform fills its parent.
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

class RectTransform : public Component {
public:
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 anchoredPosition{0.0f, 0.0f};
    glm::vec2 sizeDelta{100.0f, 100.0f};

    // Anchored at one point of the parent with a fixed size.
    void place(const glm::vec2& anchor, const glm::vec2& position, const glm::vec2& size);
    // Stretched over the parent, inset by `inset` on every side.
    void stretch(float inset = 0.0f);
};

}  // namespace engine
