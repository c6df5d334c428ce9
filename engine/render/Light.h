#pragma once
// A light: directional (sun-like, along its transform's forward) or a point
// light with a range.
#include <glm/glm.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

enum class LightType { Directional = 1, Point = 2 };
const std::vector<std::pair<std::string, int>>& hrEnumTable(LightType*);

class Light : public Component {
public:
    LightType type = LightType::Directional;
    glm::vec4 color{1.0f};
    float intensity = 1.0f;
    float range = 10.0f;  // point lights
    bool shadows = false;
};

}  // namespace engine
