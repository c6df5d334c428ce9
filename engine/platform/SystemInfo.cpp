/*
 * Answers how much memory the machine has and how much this process has held at its peak, both
 * taken from text under /proc. For the machine's size an override wins; otherwise the first
 * request measures it and the result is kept, even when it is the fallback. Override and
 * measurement share one function-local static behind a mutex, which stays locked during that first
 * reading, so callers arriving together wait for one measurement. The peak is read afresh on each
 * call, without the lock.
 */
#include "engine/platform/SystemInfo.h"

#include "engine/platform/Log.h"

#include <charconv>
#include <fstream>
#include <limits>
#include <mutex>
#include <sstream>

namespace engine {
namespace {

struct MemoryState {
    std::mutex mutex;
    std::optional<int> override;
    std::optional<int> measured;  // cached after the first read
};

MemoryState& state() {
    static MemoryState s;
    return s;
}

int readMachineMemoryMB() {
    std::ifstream in("/proc/meminfo");
    std::ostringstream text;
    // A file that does not open leaves the text empty, which parses to nullopt, so it ends in the
    // same fallback as a file without a usable MemTotal.
    if (in) text << in.rdbuf();
    if (auto mb = SystemInfo::parseMemTotalMB(text.str())) return *mb;
    Log::warningf("cannot read MemTotal from /proc/meminfo; assuming {} MB of memory", SystemInfo::kFallbackMemoryMB);
    return SystemInfo::kFallbackMemoryMB;
}

}  // namespace

int SystemInfo::systemMemorySize() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    if (s.override) return *s.override;
    if (!s.measured) s.measured = readMachineMemoryMB();
    return *s.measured;
}

void SystemInfo::setSystemMemoryOverride(std::optional<int> megabytes) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    // A refused value leaves an earlier override in force. Zero is accepted.
    if (megabytes && *megabytes < 0) {
        Log::errorf("refused memory size override of {} MB (must not be negative)", *megabytes);
        return;
    }
    s.override = megabytes;
}

std::optional<int> SystemInfo::parseMemTotalMB(std::string_view meminfo) {
    // Line form: "MemTotal:       16318480 kB"
    constexpr std::string_view label = "MemTotal:";
    std::size_t at = 0;
    while (at < meminfo.size()) {
        std::size_t end = meminfo.find('\n', at);
        if (end == std::string_view::npos) end = meminfo.size();
        std::string_view line = meminfo.substr(at, end - at);
        // For a last line without a newline this lands past the end of the text, which ends the
        // loop.
        at = end + 1;
        if (!line.starts_with(label)) continue;
        line.remove_prefix(label.size());
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
        long long kb = 0;
        auto [rest, ec] = std::from_chars(line.data(), line.data() + line.size(), kb);
        // Digits too large for long long set ec as well, so they are rejected here rather than
        // clamped.
        if (ec != std::errc() || kb <= 0) return std::nullopt;
        std::string_view unit(rest, static_cast<std::size_t>(line.data() + line.size() - rest));
        while (!unit.empty() && unit.front() == ' ') unit.remove_prefix(1);
        while (!unit.empty() && (unit.back() == ' ' || unit.back() == '\r')) unit.remove_suffix(1);
        if (unit != "kB") return std::nullopt;
        // Rounds down: 16318480 kB gives 15936 MB, and anything under 1024 kB gives 0.
        const long long mb = kb / 1024;
        if (mb > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
        return static_cast<int>(mb);
    }
    return std::nullopt;
}

std::optional<double> SystemInfo::peakResidentMB() {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmHWM:", 0) == 0) {
            // Skips the 6 characters of "VmHWM:"; the extraction then passes over the blanks
            // before the number.
            std::istringstream fields(line.substr(6));
            double kb = 0;
            if (fields >> kb) return kb / 1024.0;
        }
    return std::nullopt;
}

}  // namespace engine
