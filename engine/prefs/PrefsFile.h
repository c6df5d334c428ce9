#pragma once
// The preferences file, prefs.json:
//   {"version": 1, "ints": {...}, "floats": {...}, "texts": {...}}
// Reading checks the whole shape and says exactly what is wrong with a file
// that does not fit it; nothing is guessed or dropped.
#include "engine/prefs/PrefsData.h"

#include <cstddef>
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
    // Unreadable: the file is there but cannot be opened or read (no
    // permission, an I/O error); what it holds is unknown, so it is not
    // treated as damaged.
    enum class State { Missing, Good, Damaged, Unreadable };
    State state = State::Missing;
    PrefsData data;
    std::string problem;     // when Damaged or Unreadable
    std::size_t bytes = 0;   // the file's size when it was read
};

// Stores larger than this are far beyond what the game writes; they are
// loaded and saved all the same, and said once on the log.
inline constexpr std::size_t kLargePrefsBytes = std::size_t{1} << 20;

PrefsFileRead readPrefsFile(const std::filesystem::path& file);

}  // namespace engine
