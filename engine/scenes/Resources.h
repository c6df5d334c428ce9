#pragma once
// Templates loadable by name at run time: content/resources/<name>.json,
// built once as a template asset of the current world and kept.
#include <string_view>

namespace engine {

class GameObject;

class Resources {
public:
    // The template asset, or null (with a log line) when it is missing or has faults.
    static GameObject* Load(std::string_view name);
};

}  // namespace engine
