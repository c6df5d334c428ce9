#pragma once
// Scene files parsed once and kept while their text stays the same: the menus
// and the play scene are loaded again for every level played, and parsing is
// half of such a load. Keeps the last few scene files (by label), each with
// the size and a 64-bit hash of the text it was parsed from (another text of
// the same size and hash would be taken for it: a chance of 1 in 2^64).
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

class ParsedScenes {
public:
    // The value parsed from exactly this text of file `label`, or null.
    static std::shared_ptr<const nlohmann::json> find(const std::string& label, std::string_view text);
    // Keeps `value`, parsed from `text`, in place of what `label` had; the
    // least recently used file goes when more are kept than the limit.
    static std::shared_ptr<const nlohmann::json> keep(const std::string& label, std::string_view text,
                                                      nlohmann::json&& value);
    static constexpr std::size_t kKept = 4;
};

}  // namespace engine
