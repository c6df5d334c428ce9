/*
 * Fetches a template by name from the current world's content, building a short-lived loader for
 * each call and logging its faults on failure.
 */
#include "engine/scenes/Resources.h"

#include <algorithm>
#include <string>

#include "engine/core/World.h"
#include "engine/io/ContentPaths.h"
#include "engine/io/SceneFile.h"
#include "engine/platform/Log.h"

namespace engine {

GameObject* Resources::Load(std::string_view name) {
    std::string error;
    GameObject* made = SceneFileLoader(World::current(), ContentPaths::root()).loadResource(name, &error);
    if (made) return made;
    // One log line a fault.
    std::size_t start = 0;
    // The error text holds one fault a line. `<=` lets an empty text still log one line, so a
    // failure is never silent.
    while (start <= error.size()) {
        const std::size_t end = std::min(error.find('\n', start), error.size());
        Log::errorf("Resources.Load(\"{}\"): {}", name, error.substr(start, end - start));
        start = end + 1;
    }
    return nullptr;
}

}  // namespace engine
