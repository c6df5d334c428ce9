/*
 * Turns world positions into map coordinates around a followed transform and builds the list of
 * markers to draw. viewCenter() and viewHeading() settle the middle and the turn of the map,
 * toMap() applies both to a point, and markersInView() sends the registered markers through
 * toMap(), then keeps them, drops them or pulls them to the border. With no target, the minimap's
 * own transform stands in.
 */
#include "packages/minimap/Minimap.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/reflect/Reflect.h"
#include "packages/minimap/MapMarker.h"

#include <algorithm>
#include <cmath>

#include "packages/Layer.h"

namespace packages {

namespace {

// Shared by the whole process; instance() fills it again by a search once it no longer resolves.
Handle<Minimap> currentMinimap;

// Heading of a transform on the ground plane, degrees clockwise from +Z.
float headingOf(const Transform& t) {
    const glm::vec3 f = t.forward();
    // Looking straight up or down leaves no direction on the ground, so the heading falls back to
    // 0.
    if (std::abs(f.x) < 1e-6f && std::abs(f.z) < 1e-6f) return 0.0f;
    // With x first, +Z gives 0 and +X gives 90 degrees.
    return glm::degrees(std::atan2(f.x, f.z));
}

}  // namespace

Minimap* Minimap::instance() {
    if (Minimap* m = currentMinimap.get()) return m;
    if (World* w = World::currentOrNull()) {
        currentMinimap = w->findObjectOfType<Minimap>(true);
        return currentMinimap.get();
    }
    return nullptr;
}

void Minimap::Awake() { currentMinimap = this; }

void Minimap::SetTarget(GameObject* object) { target = object ? &object->transform() : nullptr; }

void Minimap::SetViewSize(float worldUnits) {
    // Written as a negated comparison so that NaN is refused too. Zero must stay out because
    // toMap() divides by this size.
    if (!(worldUnits > 0.0f) || !std::isfinite(worldUnits)) {
        warnOnce(fmt::format("Minimap on '{}': view size {} must be a positive number; kept {}", gameObject().path(),
                             worldUnits, viewSize));
        return;
    }
    viewSize = worldUnits;
}

void Minimap::SetIconSize(float uiUnits) {
    if (!(uiUnits >= 0.0f) || !std::isfinite(uiUnits)) {
        warnOnce(fmt::format("Minimap on '{}': icon size {} must be zero or more; kept {}", gameObject().path(), uiUnits,
                             iconSize));
        return;
    }
    iconSize = uiUnits;
}

glm::vec3 Minimap::viewCenter() const {
    const Transform* t = target.get();
    return t ? t->position() : transform().position();
}

float Minimap::viewHeading() const {
    if (!rotateWithTarget) return 0.0f;
    const Transform* t = target.get();
    return headingOf(t ? *t : transform());
}

// When the map turns with its target both headings come from the same transform, so the result is
// 0.
float Minimap::targetHeading() const {
    const Transform* t = target.get();
    return headingOf(t ? *t : transform()) - viewHeading();
}

glm::vec2 Minimap::toMap(const glm::vec3& worldPosition) const {
    const glm::vec3 c = viewCenter();
    const glm::vec2 d(worldPosition.x - c.x, worldPosition.z - c.z);
    const float a = glm::radians(viewHeading());
    // The map's up and right axes on the ground plane (x, z).
    const glm::vec2 up(std::sin(a), std::cos(a));
    // At heading 90, up is (1, 0) and right is (0, -1): a point 30 units towards +X in a 120 unit
    // view lands at (0.5, 0.75).
    const glm::vec2 right(up.y, -up.x);
    return glm::vec2(0.5f) + glm::vec2(glm::dot(d, right), glm::dot(d, up)) / viewSize;
}

std::vector<MapMarkerView> Minimap::markersInView() const {
    std::vector<MapMarkerView> out;
    // Tested again because viewSize is a public field and can be set without going through
    // SetViewSize().
    if (!(viewSize > 0.0f) || !std::isfinite(viewSize)) {
        warnOnce(fmt::format("Minimap on '{}': view size {} must be a positive number; no markers shown",
                             gameObject().path(), viewSize));
        return out;
    }
    const auto* registry = world().findSystem<MapMarkerRegistry>();
    if (!registry) return out;
    const float mapHeading = viewHeading();
    for (MapMarker* m : registry->markers()) {
        MapMarkerView view;
        view.marker = m;
        view.position = toMap(m->transform().position());
        const glm::vec2 off = view.position - glm::vec2(0.5f);
        // The view is a square, so the larger offset decides. An offset of (1.0, 0.5) has reach
        // 1.0 and is halved to (0.5, 0.25), which puts the marker at (1.0, 0.75).
        const float reach = std::max(std::abs(off.x), std::abs(off.y));
        if (reach > 0.5f) {
            if (!m->clampToBorder) continue;
            // Onto the border along the line from the middle, so it points the way.
            view.position = glm::vec2(0.5f) + off * (0.5f / reach);
            view.onBorder = true;
        }
        if (m->rotateWithObject) {
            float h = headingOf(m->transform()) - mapHeading;
            // fmod keeps the sign, so negative results get a full turn added: -170 less 170 is
            // -340, which becomes 20.
            h = std::fmod(h, 360.0f);
            view.heading = h < 0.0f ? h + 360.0f : h;
        }
        view.size = iconSize * std::max(m->size, 0.0f);
        out.push_back(view);
    }
    return out;
}

// Messages carry the rejected value, so a different bad value is logged again.
void Minimap::warnOnce(const std::string& message) const {
    if (warned_.insert(message).second) Log::warning(message);
}

HR_REGISTER_TYPE(Minimap, [](auto& t) {
    t.field("target", &Minimap::target);
    t.field("viewSize", &Minimap::viewSize);
    t.field("rotateWithTarget", &Minimap::rotateWithTarget);
    t.field("iconSize", &Minimap::iconSize);
    t.field("viewport", &Minimap::viewport);
    t.field("safeAreaGroup", &Minimap::safeAreaGroup);
    t.field("roads", &Minimap::roads);
    t.field("tracks", &Minimap::tracks);
    t.field("rivers", &Minimap::rivers);
    t.field("roadWidth", &Minimap::roadWidth);
    t.field("trackWidth", &Minimap::trackWidth);
    t.field("riverWidth", &Minimap::riverWidth);
    t.op("SetViewSize", &Minimap::SetViewSize);
    t.op("SetIconSize", &Minimap::SetIconSize);
});

}  // namespace packages
