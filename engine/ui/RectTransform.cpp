/*
 * Registers the layout fields for reflection and sets them in two common arrangements, a fixed
 * size at one point or a stretch over the parent. Both leave the pivot as it was.
 */
#include "engine/ui/RectTransform.h"

#include "engine/reflect/Reflect.h"

namespace engine {

HR_REGISTER_TYPE(RectTransform, [](auto& t) {
    t.field("anchorMin", &RectTransform::anchorMin);
    t.field("anchorMax", &RectTransform::anchorMax);
    t.field("pivot", &RectTransform::pivot);
    t.field("anchoredPosition", &RectTransform::anchoredPosition);
    t.field("sizeDelta", &RectTransform::sizeDelta);
});

void RectTransform::place(const glm::vec2& anchor, const glm::vec2& position, const glm::vec2& size) {
    anchorMin = anchorMax = anchor;
    anchoredPosition = position;
    sizeDelta = size;
}

void RectTransform::stretch(float inset) {
    anchorMin = {0.0f, 0.0f};
    anchorMax = {1.0f, 1.0f};
    anchoredPosition = {0.0f, 0.0f};
    // The size is the parent's plus this: an inset of 10 in a parent 200 wide gives 180, which a
    // centred pivot splits into 10 each side.
    sizeDelta = {-2.0f * inset, -2.0f * inset};
}

}  // namespace engine
