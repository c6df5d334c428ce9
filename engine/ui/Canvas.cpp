/*
 * Works out how many pixels a canvas unit takes on a given screen and keeps the world's
 * EventSystem informed of enabled canvases. Enabling registers the canvas and disabling removes
 * it; EventSystem::canvases() later filters the registered ones through isRootCanvas, and
 * buildUIDrawList asks each survivor for its scale.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/EventSystem.h"

namespace engine {

const EnumTable& hrEnumTable(CanvasScaleMode*) {
    static const EnumTable t{{"ConstantPixelSize", 0}, {"ScaleWithScreenSize", 1}};
    return t;
}

HR_REGISTER_TYPE(Canvas, [](auto& t) {
    t.field("sortingOrder", &Canvas::sortingOrder);
    t.field("scaleMode", &Canvas::scaleMode);
    t.field("referenceResolution", &Canvas::referenceResolution);
    t.field("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
    t.field("scaleFactor", &Canvas::scaleFactor);
});

float Canvas::scaleFor(const glm::vec2& screen) const {
    if (scaleMode == CanvasScaleMode::ConstantPixelSize) return scaleFactor > 0.0f ? scaleFactor : 1.0f;
    // Written as a negated test so that a NaN side also ends up at 1; past it both ratios are
    // positive, as log2 needs.
    if (!(referenceResolution.x > 0.0f && referenceResolution.y > 0.0f && screen.x > 0.0f && screen.y > 0.0f))
        return 1.0f;
    // Blend in log space, so that doubling one side and halving the other cancels out.
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // For a 1280x720 reference, match 0.5 and a 2560x720 screen, logW is 1 and logH is 0, so the
    // scale is 2^0.5, about 1.41.
    const float logW = std::log2(screen.x / referenceResolution.x);
    const float logH = std::log2(screen.y / referenceResolution.y);
    return std::exp2(logW + (logH - logW) * match);
}

bool Canvas::isRootCanvas() const {
    for (const Transform* t = transform().parent(); t; t = t->parent())
        if (t->gameObject().GetComponent<Canvas>()) return false;
    return true;
}

void Canvas::OnEnable() { world().system<EventSystem>().registerCanvas(*this); }

void Canvas::OnDisable() {
    // A world without an EventSystem has no registration to undo.
    if (EventSystem* es = world().findSystem<EventSystem>()) es->unregisterCanvas(*this);
}

}  // namespace engine
