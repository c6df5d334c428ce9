#include "engine/ui/SafeArea.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UILayout.h"

namespace engine {

const EnumTable& hrEnumTable(SafeAreaDirection*) {
    static const EnumTable t{{"Up", 0}, {"Down", 1}, {"Left", 2}, {"Right", 3}};
    return t;
}

HR_REGISTER_TYPE(SafeAreaShift, [](auto& t) {
    t.field("group", &SafeAreaShift::group);
    t.field("direction", &SafeAreaShift::direction);
    t.field("margin", &SafeAreaShift::margin);
});

void SafeAreaShift::OnEnable() {
    area_ = &world().system<SafeArea>();
    area_->add(*this);
}

void SafeAreaShift::OnDisable() {
    offset = glm::vec2(0.0f);
    area_ = nullptr;
    if (SafeArea* area = world().findSystem<SafeArea>()) area->remove(*this);
}

glm::vec2 SafeAreaShift::offsetNow() const {
    if (area_) area_->resolveIfDue();
    return offset;
}

bool rectsOverlap(const UIRect& a, const UIRect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

namespace {

glm::vec2 unitOf(SafeAreaDirection d) {
    switch (d) {
        case SafeAreaDirection::Up: return {0.0f, 1.0f};
        case SafeAreaDirection::Down: return {0.0f, -1.0f};
        case SafeAreaDirection::Left: return {-1.0f, 0.0f};
        case SafeAreaDirection::Right: return {1.0f, 0.0f};
    }
    return {0.0f, 1.0f};
}

// Whether moving along `d` leads away from `cover`: an element moves out of
// the covers that reach past it on the side it moves away from, never
// through one ahead of it.
bool behind(const UIRect& r, const UIRect& cover, SafeAreaDirection d) {
    switch (d) {
        case SafeAreaDirection::Up: return cover.min.y <= r.min.y;
        case SafeAreaDirection::Down: return cover.max.y >= r.max.y;
        case SafeAreaDirection::Left: return cover.max.x >= r.max.x;
        case SafeAreaDirection::Right: return cover.min.x <= r.min.x;
    }
    return false;
}

// How far `r` must move along `d` to leave `cover` (it overlaps it now).
float moveOut(const UIRect& r, const UIRect& cover, SafeAreaDirection d) {
    switch (d) {
        case SafeAreaDirection::Up: return cover.max.y - r.min.y;
        case SafeAreaDirection::Down: return r.max.y - cover.min.y;
        case SafeAreaDirection::Left: return r.max.x - cover.min.x;
        case SafeAreaDirection::Right: return cover.max.x - r.min.x;
    }
    return 0.0f;
}

}  // namespace

void SafeArea::setCoverSource(const std::string& name, CoverSource source, std::weak_ptr<void> alive) {
    if (!source) {
        sources_.erase(name);
        return;
    }
    const bool watched = alive.lock() != nullptr;
    sources_[name] = Source{std::move(source), std::move(alive), watched};
}

std::vector<UIRect> SafeArea::covers(const glm::vec2& screen) const {
    std::vector<UIRect> out;
    for (const auto& [name, s] : sources_) {
        if (s.watched && s.alive.expired()) continue;
        for (const UIRect& r : s.covers(screen))
            if (r.size().x > 0.0f && r.size().y > 0.0f) out.push_back(r);
    }
    return out;
}

void SafeArea::add(SafeAreaShift& element) {
    for (const auto& h : elements_)
        if (h.get() == &element) return;
    elements_.emplace_back(&element);
}

void SafeArea::remove(SafeAreaShift& element) {
    std::erase_if(elements_, [&](const Handle<SafeAreaShift>& h) { return !h || h.get() == &element; });
}

void SafeArea::resolveIfDue() {
    if (due_) resolve(world_, currentScreenSize());
}

void SafeArea::resolve(World&, const glm::vec2& screen) {
    due_ = false;  // before the rects below read the shifts
    std::erase_if(elements_, [](const Handle<SafeAreaShift>& h) { return !h; });
    groupShifts_.clear();
    const std::vector<UIRect> blocked = covers(screen);
    struct Need {
        SafeAreaShift* element;
        float scale;   // pixels per canvas unit
        float pixels;  // the move it needs on its own
    };
    std::vector<Need> needs;
    // The topmost canvas at or above each transform met, looked up once per
    // transform: the elements share most of their ancestors.
    std::unordered_map<const Transform*, const Canvas*> rootCanvas;
    const auto rootCanvasAt = [&](const Transform& start) {
        std::vector<const Transform*> unknown;
        const Canvas* above = nullptr;
        for (const Transform* t = &start; t; t = t->parent()) {
            if (auto it = rootCanvas.find(t); it != rootCanvas.end()) {
                above = it->second;
                break;
            }
            unknown.push_back(t);
        }
        // Down from the highest unknown one: a canvas there is the root unless one sits above it.
        for (auto it = unknown.rbegin(); it != unknown.rend(); ++it) {
            if (!above) above = (*it)->gameObject().GetComponent<Canvas>();
            rootCanvas.emplace(*it, above);
        }
        return above;
    };
    for (const auto& h : elements_) h->offset = glm::vec2(0.0f);
    for (const auto& h : elements_) {
        SafeAreaShift* e = h.get();
        if (!e->isActiveAndEnabled()) continue;
        const Canvas* canvas = rootCanvasAt(e->transform());
        if (!canvas) continue;
        const float scale = canvas->scaleFor(screen);
        if (blocked.empty()) {  // nothing covers the screen: nothing moves (and no rect is needed)
            needs.push_back({e, scale, 0.0f});
            if (!e->group.empty()) groupShifts_[e->group];
            continue;
        }
        const float margin = std::max(0.0f, e->margin) * scale;
        UIRect r = screenRectOf(e->gameObject(), *canvas, screen);
        r.min -= margin;
        r.max += margin;
        const glm::vec2 unit = unitOf(e->direction);
        float moved = 0.0f;
        // A move out of one cover may run into another: a few rounds settle it.
        for (int round = 0; round < 4; ++round) {
            float step = 0.0f;
            for (const UIRect& c : blocked)
                if (rectsOverlap(r, c) && behind(r, c, e->direction)) step = std::max(step, moveOut(r, c, e->direction));
            if (step <= 0.0f) break;
            r.min += unit * step;
            r.max += unit * step;
            moved += step;
        }
        needs.push_back({e, scale, moved});
        if (!e->group.empty()) {
            glm::vec2& g = groupShifts_[e->group];
            const glm::vec2 want = unit * moved;
            if (glm::length(want) > glm::length(g)) g = want;
        }
    }
    for (const Need& n : needs) {
        glm::vec2 px = unitOf(n.element->direction) * n.pixels;
        if (!n.element->group.empty()) px = groupShifts_[n.element->group];
        n.element->offset = px / n.scale;
    }
}

glm::vec2 SafeArea::groupShift(const std::string& group) {
    resolveIfDue();
    auto it = groupShifts_.find(group);
    return it == groupShifts_.end() ? glm::vec2(0.0f) : it->second;
}

void SafeArea::afterLateUpdate(World&) { due_ = true; }

}  // namespace engine
