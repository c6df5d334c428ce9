/*
 * Turns anchors, pivots and scales into screen pixels by handing a space down from the canvas to
 * its descendants. canvasSpace starts the chain, childSpace derives one step from the parent's
 * result, and screenRect converts the end to pixels. screenRectOf walks a single branch, while
 * layoutCanvas has visitCanvas walk the active tree; both must apply the same steps or their
 * rectangles would disagree.
 */
#include "engine/ui/UILayout.h"

#include <algorithm>

#include "engine/ui/UITraversal.h"

namespace engine {

UIRect UISpace::screenRect() const {
    // A negative scale swaps the two corners, so they are sorted again to keep min <= max, which
    // UIRect::contains relies on.
    const glm::vec2 a = offset + scale * local.min;
    const glm::vec2 b = offset + scale * local.max;
    return {glm::min(a, b), glm::max(a, b)};
}

UISpace canvasSpace(const Canvas& canvas, const glm::vec2& screen) {
    const float s = canvas.scaleFor(screen);
    UISpace space;
    space.scale = {s, s};
    // Dividing by the scale makes screenRect give back the full screen: 1920 pixels at scale 2 are
    // 960 units.
    space.local = {{0.0f, 0.0f}, screen / s};
    return space;
}

UISpace childSpace(const UISpace& parent, const RectTransform* rect, const glm::vec2& localScale) {
    // Without a RectTransform an element fills its parent.
    const glm::vec2 anchorMin = rect ? rect->anchorMin : glm::vec2(0.0f);
    const glm::vec2 anchorMax = rect ? rect->anchorMax : glm::vec2(1.0f);
    const glm::vec2 pivot = rect ? rect->pivot : glm::vec2(0.5f);
    const glm::vec2 position = rect ? rect->anchoredPosition : glm::vec2(0.0f);
    const glm::vec2 sizeDelta = rect ? rect->sizeDelta : glm::vec2(0.0f);

    const glm::vec2 parentSize = parent.local.size();
    const glm::vec2 anchorLo = parent.local.min + anchorMin * parentSize;
    const glm::vec2 anchorHi = parent.local.min + anchorMax * parentSize;
    const glm::vec2 size = (anchorHi - anchorLo) + sizeDelta;
    // On one axis, with a parent of local 0 to 200, scale 2 and offset 0, both anchors and the
    // pivot at 0.5, position 10 and sizeDelta 40: size is 40, pivotAt 110, local -20 to 20 and
    // offset 220, so at local scale 1 the screen range is 180 to 260.
    const glm::vec2 pivotAt = anchorLo + (anchorHi - anchorLo) * pivot + position;
    UISpace space;
    space.local = {-pivot * size, (glm::vec2(1.0f) - pivot) * size};
    space.offset = parent.offset + parent.scale * pivotAt;
    space.scale = parent.scale * localScale;
    return space;
}

Canvas* rootCanvasOf(const GameObject& object) {
    Canvas* found = nullptr;
    // The walk goes on past the first canvas found, so with nested canvases the outermost wins.
    for (const Transform* t = &object.transform(); t; t = t->parent())
        if (Canvas* c = t->gameObject().GetComponent<Canvas>()) found = c;
    return found;
}

UIRect screenRectOf(const GameObject& object, const glm::vec2& screen) {
    const Canvas* canvas = rootCanvasOf(object);
    return canvas ? screenRectOf(object, *canvas, screen) : UIRect{};
}

UIRect screenRectOf(const GameObject& object, const Canvas& root, const glm::vec2& screen) {
    const Canvas* canvas = &root;
    // The chain from the canvas's object down to this one.
    std::vector<const GameObject*> chain;
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        chain.push_back(&t->gameObject());
        if (&t->gameObject() == &canvas->gameObject()) break;
    }
    UISpace space = canvasSpace(*canvas, screen);
    // The first entry is the canvas's object, whose space canvasSpace has already given, so its
    // own RectTransform is not applied.
    for (auto it = chain.rbegin() + 1; it != chain.rend(); ++it) {
        UINode n;
        n.object = const_cast<GameObject*>(*it);
        detail::scanUIComponents(n);
        const glm::vec3 s = (*it)->transform().localScale();
        const UISpace parent = space;
        space = childSpace(parent, n.rect, {s.x, s.y});
        // The shift is in the parent's units, hence the parent's scale, as in visitUINode.
        if (n.shift) space.offset += parent.scale * n.shift->offsetNow();
    }
    return space.screenRect();
}

std::vector<UIElementRect> layoutCanvas(const Canvas& canvas, const glm::vec2& screen) {
    std::vector<UIElementRect> out;
    visitCanvas(canvas, screen, [&](const UINode& n) { out.push_back({n.object, n.space.screenRect()}); });
    return out;
}

}  // namespace engine
