#pragma once
// What the game knows about the machine: its memory size, used to decide
// whether ads are shown on small devices.
#include <optional>
#include <string_view>

namespace engine {

class SystemInfo {
public:
    static constexpr int kFallbackMemoryMB = 4096;

    // Total memory in MB (MemTotal of /proc/meminfo, read once). If it cannot
    // be read, logs that once and reports kFallbackMemoryMB.
    static int systemMemorySize();
    // Forces the reported size (tests, the command line); nullopt to go back
    // to the machine's own.
    static void setSystemMemoryOverride(std::optional<int> megabytes);

    // The most memory this process has held resident so far (VmHWM of
    // /proc/self/status), in MB; nullopt when it cannot be read.
    static std::optional<double> peakResidentMB();

    // MemTotal of a /proc/meminfo text, in MB; nullopt when absent or bad.
    static std::optional<int> parseMemTotalMB(std::string_view meminfo);
};

}  // namespace engine
