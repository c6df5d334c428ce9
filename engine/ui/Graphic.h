#pragma once
// What UI elements draw: an image or a text, in a colour, optionally with a
// material of its own (a shine effect), and whether it catches pointer
// presses (raycastTarget).
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace engine {

enum class GraphicKind { Image, Text };

class Graphic : public Component {
public:
    glm::vec4 color{1.0f};
    bool raycastTarget = true;
    // Null draws with the renderer's plain UI material.
    MaterialPtr material;

    virtual GraphicKind kind() const = 0;
};

}  // namespace engine
