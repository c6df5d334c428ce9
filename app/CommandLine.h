#pragma once
// The executable's command line.
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    bool headless = false;
    std::string dataDir;     // empty: the default data folder
    std::string contentDir;  // empty: the content folder the game was built with
    std::string scene;       // build index or name; empty: scene 0
    std::string script;
    std::optional<long long> frames;
    std::optional<double> seconds;
    double dt = 1.0 / 60.0;
    bool offline = false;
    std::optional<int> memoryMb;
    std::string screenshot;
    double screenshotAt = 1.0;
    bool fullscreen = false;
    bool noVsync = false;
    int width = 1280;
    int height = 720;
    bool verbose = false;
    std::vector<std::string> settings;  // key=value
    std::string autoplay;  // "rescue", "city:N", "jungle:N"; empty: the player plays
    std::string autoplayShots;  // folder for the pictures of each level's moments; empty: none
};

struct ParseResult {
    Options options;
    int exitCode = -1;  // >= 0: exit at once with this code (help, version, bad argument)
};

ParseResult parseCommandLine(int argc, char** argv);

}  // namespace app
