#pragma once
// Small UI trees built in code for the UI tests: a canvas and elements placed
// by anchor, position and size, with an image unless told otherwise.
#include <string>

#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace uitest {

using namespace engine;

inline GameObject& canvas(World& world, const std::string& name, int sortingOrder = 0) {
    GameObject& go = world.createObject(name);
    go.AddComponent<RectTransform>();
    go.AddComponent<Canvas>()->sortingOrder = sortingOrder;
    return go;
}

// An element under `parent`, its pivot at `position` from the anchor point.
inline GameObject& element(World& world, GameObject& parent, const std::string& name, glm::vec2 anchor,
                           glm::vec2 position, glm::vec2 size, bool image = true) {
    GameObject& go = world.createObject(name, &parent.transform());
    go.AddComponent<RectTransform>()->place(anchor, position, size);
    if (image) go.AddComponent<Image>();
    return go;
}

inline Button& button(World& world, GameObject& parent, const std::string& name, glm::vec2 position,
                      glm::vec2 size = {200, 80}) {
    return *element(world, parent, name, {0.5f, 0.5f}, position, size).AddComponent<Button>();
}

struct ScreenGuard {
    explicit ScreenGuard(int w = 1280, int h = 720) {
        Screen::reset();
        Screen::setNative(w, h);
    }
    ~ScreenGuard() { Screen::reset(); }
};

}  // namespace uitest
