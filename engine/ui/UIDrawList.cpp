/*
 * Flattens the root canvases into one list of draw items, whose order is the order the elements
 * are visited in. A button's tint goes straight into its own graphic's item, but tints for other
 * graphics wait until the list is complete, since the target may be listed after the button.
 */
#include "engine/ui/UIDrawList.h"

#include "engine/ui/EventSystem.h"
#include "engine/ui/UITraversal.h"

namespace engine {

void buildUIDrawList(World& world, const glm::vec2& screen, std::vector<UIDrawItem>& out) {
    // Clearing comes before the early return, so a world without an EventSystem yields an empty
    // list and not the previous contents.
    out.clear();
    EventSystem* events = world.findSystem<EventSystem>();
    if (!events) return;
    // Buttons that tint a graphic on another object, applied once all is listed.
    std::vector<std::pair<const Graphic*, glm::vec4>> tints;
    for (Canvas* canvas : events->canvases()) {
        const float scale = canvas->scaleFor(screen);
        visitCanvas(*canvas, screen, [&](const UINode& n) {
            const Graphic* g = n.graphic;
            const Button* b = n.button && n.button->isActiveAndEnabled() ? n.button : nullptr;
            const bool tintsOwn = b && (!b->targetGraphic || b->targetGraphic.get() == g);
            // This stands before the graphic test so that a button whose own element draws nothing
            // still tints its target.
            if (b && !tintsOwn) tints.emplace_back(b->targetGraphic.get(), b->tint());
            if (!g || !g->isActiveAndEnabled()) return;
            out.push_back(
                {n.object, g, canvas, n.space.screenRect(), tintsOwn ? g->color * b->tint() : g->color, scale});
        });
    }
    // Tints multiply: two buttons that each halve the same graphic's colour leave it at a quarter.
    for (const auto& [target, tint] : tints)
        for (UIDrawItem& item : out)
            if (item.graphic == target) item.color *= tint;
}

}  // namespace engine
