/*
 * Keeps a process-wide set of keys that is not emptied, so a repeated key costs one lookup.
 */
#include "engine/anim/OnceLog.h"

#include "engine/platform/Log.h"

#include <set>
#include <string>

namespace engine {

bool logOnce(std::string_view key, std::string_view line) {
    static std::set<std::string, std::less<>> seen;
    if (seen.find(key) != seen.end()) return false;
    seen.emplace(key);
    Log::info(line);
    return true;
}

}  // namespace engine
