/*
 * Holds handles to the registered canvases and turns them into a sorted list of root canvases on
 * request. Nothing is sorted or filtered at registration: canvases() does both afresh, so a
 * changed sortingOrder or parent counts from the next call.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/ui/Canvas.h"

namespace engine {

EventSystem& EventSystem::current() { return World::current().system<EventSystem>(); }

void EventSystem::registerCanvas(Canvas& canvas) {
    // Registering the same canvas twice leaves one entry, so it can't be drawn twice.
    for (const auto& h : canvases_)
        if (h.get() == &canvas) return;
    canvases_.emplace_back(&canvas);
}

void EventSystem::unregisterCanvas(Canvas& canvas) {
    // Handles that have gone empty are swept out in the same pass.
    std::erase_if(canvases_, [&](const Handle<Canvas>& h) { return !h || h.get() == &canvas; });
}

std::vector<Canvas*> EventSystem::canvases() const {
    std::vector<Canvas*> out;
    out.reserve(canvases_.size());
    for (const auto& h : canvases_)
        if (Canvas* c = h.get(); c && c->isActiveAndEnabled() && c->isRootCanvas()) out.push_back(c);
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->instanceId() < b->instanceId();
    });
    return out;
}

}  // namespace engine
