#pragma once
// Walks a canvas's active elements in drawing order with their spaces, for
// layout, hit testing and the draw list. Components are told apart by their
// registered type, without casts, so a walk over hundreds of elements stays
// cheap: a type derived from Image, Text or Button must name its base when it
// registers (t.base<Image>()) to be seen as one.
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/UILayout.h"

namespace engine {

struct UINode {
    GameObject* object = nullptr;
    RectTransform* rect = nullptr;
    Graphic* graphic = nullptr;  // the first graphic of the object
    Button* button = nullptr;
    SafeAreaShift* shift = nullptr;  // moves the element clear of covers
    UISpace space;
};

namespace detail {

inline void scanUIComponents(UINode& n) {
    static const TypeInfo& transformType = typeInfoOf<Transform>();
    static const TypeInfo& rectType = typeInfoOf<RectTransform>();
    static const TypeInfo& graphicType = typeInfoOf<Graphic>();
    static const TypeInfo& buttonType = typeInfoOf<Button>();
    static const TypeInfo& shiftType = typeInfoOf<SafeAreaShift>();
    for (const auto& c : n.object->components()) {
        const TypeInfo* t = c->type();
        if (!t || t == &transformType) continue;  // destroyed components leave the list at once
        if (!n.rect && t == &rectType)
            n.rect = static_cast<RectTransform*>(c.get());
        else if (!n.graphic && t->base == &graphicType)  // Image, Text
            n.graphic = static_cast<Graphic*>(c.get());
        else if (!n.button && t == &buttonType)
            n.button = static_cast<Button*>(c.get());
        else if (t == &shiftType) {
            if (c->enabled()) n.shift = static_cast<SafeAreaShift*>(c.get());
        } else if (t->base && t->base != &graphicType) {  // a type derived further
            if (!n.rect && t->isA(rectType))
                n.rect = static_cast<RectTransform*>(c.get());
            else if (!n.graphic && t->isA(graphicType))
                n.graphic = static_cast<Graphic*>(c.get());
            else if (!n.button && t->isA(buttonType))
                n.button = static_cast<Button*>(c.get());
        }
    }
}

template <typename Visit>
void visitUINode(GameObject& go, const UISpace& parent, Visit& visit) {
    UINode n;
    n.object = &go;
    scanUIComponents(n);
    const glm::vec3 s = go.transform().localScale();
    n.space = childSpace(parent, n.rect, {s.x, s.y});
    if (n.shift) n.space.offset += parent.scale * n.shift->offsetNow();
    visit(n);
    for (Transform* child : go.transform().children()) {
        GameObject& cg = child->gameObject();
        if (cg.activeSelf() && !cg.destroyed()) visitUINode(cg, n.space, visit);
    }
}

template <typename Test>
bool testUINodeTopDown(GameObject& go, const UISpace& parent, Test& test) {
    UINode n;
    n.object = &go;
    scanUIComponents(n);
    const glm::vec3 s = go.transform().localScale();
    n.space = childSpace(parent, n.rect, {s.x, s.y});
    if (n.shift) n.space.offset += parent.scale * n.shift->offsetNow();
    const auto& children = go.transform().children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        GameObject& cg = (*it)->gameObject();
        if (cg.activeSelf() && !cg.destroyed() && testUINodeTopDown(cg, n.space, test)) return true;
    }
    return test(n);
}

}  // namespace detail

// Calls visit(const UINode&) for the canvas's object and each active element
// below it, parents first, siblings in order (so later ones draw on top).
template <typename Visit>
void visitCanvas(const Canvas& canvas, const glm::vec2& screen, Visit&& visit) {
    GameObject& root = canvas.gameObject();
    if (!root.activeInHierarchy()) return;
    UINode n;
    n.object = &root;
    detail::scanUIComponents(n);
    n.space = canvasSpace(canvas, screen);
    visit(n);
    for (Transform* child : root.transform().children()) {
        GameObject& cg = child->gameObject();
        if (cg.activeSelf() && !cg.destroyed()) detail::visitUINode(cg, n.space, visit);
    }
}

}  // namespace engine

namespace engine {

// Calls test(const UINode&) on the canvas's elements from the top-most
// (drawn last) down, until it returns true; returns whether one did.
template <typename Test>
bool testCanvasTopDown(const Canvas& canvas, const glm::vec2& screen, Test&& test) {
    GameObject& root = canvas.gameObject();
    if (!root.activeInHierarchy()) return false;
    UINode n;
    n.object = &root;
    detail::scanUIComponents(n);
    n.space = canvasSpace(canvas, screen);
    const auto& children = root.transform().children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        GameObject& cg = (*it)->gameObject();
        if (cg.activeSelf() && !cg.destroyed() && detail::testUINodeTopDown(cg, n.space, test)) return true;
    }
    return test(n);
}

}  // namespace engine
