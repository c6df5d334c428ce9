// prefs.json as it may be found on disk: reading never crashes, and what is
// read is written back and read again to the same values.
#include "FuzzInput.h"
#include "engine/prefs/PrefsFile.h"

#include <bit>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string problem;
    const auto decoded = engine::decodePrefs(fuzz::text(data, size), problem);
    if (!decoded) {
        fuzz::require(!problem.empty(), "a refused file says why");
        return 0;
    }
    const std::string again = engine::encodePrefs(*decoded);
    const auto back = engine::decodePrefs(again, problem);
    fuzz::require(back.has_value(), "what was written reads back");
    fuzz::require(back->ints == decoded->ints, "ints round-trip");
    fuzz::require(back->texts == decoded->texts, "texts round-trip");
    fuzz::require(back->floats.size() == decoded->floats.size(), "floats round-trip");
    for (const auto& [k, v] : decoded->floats) {
        const auto it = back->floats.find(k);
        fuzz::require(it != back->floats.end() && std::bit_cast<std::uint32_t>(it->second) == std::bit_cast<std::uint32_t>(v),
                      "floats round-trip bit for bit");
    }
    fuzz::require(engine::encodePrefs(*back) == again, "writing is stable");
    return 0;
}
