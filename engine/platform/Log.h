#pragma once
// The debug log: one line per entry. Lines go to the log file of the data
// folder (when one is attached), to stderr when verbose, and are kept in
// memory so scripted runs and tests can look for them.
#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    static void info(std::string_view line);
    static void warning(std::string_view line);
    static void error(std::string_view line);
    static void write(LogLevel level, std::string_view line);

    template <typename... A>
    static void infof(fmt::format_string<A...> f, A&&... a) { info(fmt::format(f, std::forward<A>(a)...)); }
    template <typename... A>
    static void warningf(fmt::format_string<A...> f, A&&... a) { warning(fmt::format(f, std::forward<A>(a)...)); }
    template <typename... A>
    static void errorf(fmt::format_string<A...> f, A&&... a) { error(fmt::format(f, std::forward<A>(a)...)); }

    // Where lines go. An empty path detaches the file. Only a regular file
    // (or a new one) is appended to: on failure returns false with
    // `problem` (when given) saying why, and lines go to memory and stderr
    // only.
    static bool attachFile(const std::string& path, std::string* problem = nullptr);
    static void setVerbose(bool on);
    static bool verbose();

    // Lines since the last clear (kept in memory; capped at the newest 100000).
    static const std::vector<std::string>& lines();
    static bool contains(std::string_view text);
    // How many kept lines contain `text`.
    static int count(std::string_view text);
    static void clear();
};

}  // namespace engine
