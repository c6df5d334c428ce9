#pragma once
// The executable's command line.
#include <optional>
#include <string>

namespace app {

struct Options {
    bool headless = false;
    std::string dataDir;  // empty: the default data folder
    std::optional<long long> frames;
    std::optional<double> seconds;
    double dt = 1.0 / 60.0;
    bool verbose = false;
};

struct ParseResult {
    Options options;
    int exitCode = -1;  // >= 0: exit at once with this code (help, version, bad argument)
};

ParseResult parseCommandLine(int argc, char** argv);

}  // namespace app
