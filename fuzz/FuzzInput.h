#pragma once
// Shared by the fuzz targets: the input as text, and a check that stops the
// run (so libFuzzer keeps the input) when a property does not hold.
#include "engine/platform/Log.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace fuzz {

inline std::string_view text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

inline void require(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "fuzz property broken: %s\n", what);
    std::abort();
}

// The log keeps lines in memory; a run of millions of inputs must not grow it.
inline void quietLog() { engine::Log::clear(); }

}  // namespace fuzz
