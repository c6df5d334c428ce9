#pragma once
// The preferences file, prefs.json:
//   {"version": 1, "ints": {...}, "floats": {...}, "texts": {...}}
// Reading checks the whole shape and says exactly what is wrong with a file
// that does not fit it; nothing is guessed or dropped.
#include "engine/prefs/PrefsData.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

inline constexpr int kPrefsFileVersion = 1;

std::string encodePrefs(const PrefsData& data);

// The data, or nullopt with `problem` set to what is wrong.
std::optional<PrefsData> decodePrefs(std::string_view text, std::string& problem);

struct PrefsFileRead {
    enum class State { Missing, Good, Damaged };
    State state = State::Missing;
    PrefsData data;
    std::string problem;  // when Damaged
};

PrefsFileRead readPrefsFile(const std::filesystem::path& file);

}  // namespace engine
