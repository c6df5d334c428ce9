#pragma once
// Debug lines about missing clips, states and parameters are written once per
// key, so a behaviour that asks for a missing name every frame does not flood
// the log.
#include <string_view>

namespace engine {

// Writes `line` as an info line the first time `key` is seen. Returns whether
// it was written.
bool logOnce(std::string_view key, std::string_view line);

}  // namespace engine
