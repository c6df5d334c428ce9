#pragma once
// The clip library: clips by name, made on first use and kept. A name is
// looked up among the clips added in code, then in content/audio/clips.json
// (a recipe, or {"file": "voice/call1.wav"} relative to content/audio), then
// as the file content/audio/<name>.wav.
#include "engine/audio/AudioClip.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioClips {
public:
    // The clip, or null with one debug line per missing name (a broken
    // recipe or file is logged once as an error).
    static AudioClipRef get(std::string_view name);
    // The clip, or null with `error` saying why (for loaders that report).
    static AudioClipRef find(std::string_view name, std::string& error);
    // A clip made in code; it is found by its name from then on.
    static AudioClipRef add(AudioClip clip);
    // The names the clip table lists.
    static std::vector<std::string> tableNames();
    // Forgets every clip made from content (added clips stay).
    static void clearCache();
};

}  // namespace engine
