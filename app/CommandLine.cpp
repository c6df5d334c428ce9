#include "app/CommandLine.h"

#include "app/autoplay/AutoplayTarget.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace app {

namespace {
// A validator that names the value and what was wanted.
CLI::Validator positive(bool whole) {
    return CLI::Validator(
        [whole](std::string& text) -> std::string {
            try {
                std::size_t used = 0;
                const double v = std::stod(text, &used);
                if (used == text.size() && v > 0 && (!whole || v == static_cast<double>(static_cast<long long>(v))))
                    return {};
            } catch (const std::exception&) {
            }
            return std::string("expected ") + (whole ? "a whole number" : "a number") + " above 0, got \"" + text +
                   "\"";
        },
        whole ? "WHOLE>0" : "NUMBER>0");
}

bool parseSize(const std::string& text, int& w, int& h) {
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    try {
        std::size_t a = 0, b = 0;
        w = std::stoi(text.substr(0, x), &a);
        h = std::stoi(text.substr(x + 1), &b);
        return a == x && b == text.size() - x - 1 && w >= 64 && h >= 64 && w <= 16384 && h <= 16384;
    } catch (const std::exception&) {
        return false;
    }
}
}  // namespace

ParseResult parseCommandLine(int argc, char** argv) {
    ParseResult result;
    Options& o = result.options;
    CLI::App cli{"Hero Rescue: a hero robot answers emergencies."};
    cli.set_version_flag("--version", std::string("herorescue ") + HR_VERSION);
    cli.add_flag("--headless", o.headless, "Run without a window, with a fixed frame time");
    cli.add_option("--data-dir", o.dataDir, "Folder for preferences, settings, analytics and the log");
    cli.add_option("--content-dir", o.contentDir, "Folder of scenes, templates and level data");
    cli.add_option("--scene", o.scene, "Start in this scene (build index or name) instead of scene 0");
    auto* script = cli.add_option("--script", o.script, "Run a scripted session from FILE");
    cli.add_option("--frames", o.frames, "Stop after this many frames")->check(positive(true));
    cli.add_option("--seconds", o.seconds, "Stop after this many seconds of unscaled time")->check(positive(false));
    cli.add_option("--dt", o.dt, "Frame time of headless runs, in seconds (default 1/60)")->check(positive(false));
    cli.add_flag("--offline", o.offline, "The network is not reachable");
    cli.add_option("--memory-mb", o.memoryMb, "System memory the game sees, in MB")->check(positive(true));
    cli.add_option("--screenshot", o.screenshot, "Write a PNG of the window to FILE");
    cli.add_option("--screenshot-at", o.screenshotAt, "When to take the screenshot, in seconds (default 1)")
        ->check(positive(false));
    auto* full = cli.add_flag("--fullscreen", o.fullscreen, "Full screen");
    bool windowed = false;
    cli.add_flag("--windowed", windowed, "In a window (the default)")->excludes(full);
    cli.add_flag("--no-vsync", o.noVsync, "Draw frames as fast as they come, not at the display's rate (measuring)");
    std::string size;
    cli.add_option("--size", size, "Window size WxH (default 1280x720)");
    cli.add_option("--set", o.settings, "Override a setting: key=value (repeatable)");
    cli.add_flag("--verbose", o.verbose, "Copy the debug log to stderr");
    cli.add_option("--autoplay", o.autoplay,
                   "Play levels by itself: rescue (all 20), stunt (all 10), all (30), city:N, jungle:N or stunt:N (N 1 to 10)")
        ->check(CLI::Validator(
            [](std::string& text) {
                std::vector<LevelPick> levels;
                std::string error;
                return parseAutoplayTarget(text, levels, error) ? std::string() : error;
            },
            "rescue|city:N|jungle:N"))
        ->excludes(script);
    try {
        cli.parse(argc, argv);
        if (!size.empty() && !parseSize(size, o.width, o.height))
            throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT from 64x64 to 16384x16384, got \"" + size + "\"");
        if (o.dt > 1.0) throw CLI::ValidationError("--dt", "a frame cannot be longer than 1 s");
    } catch (const CLI::CallForHelp& e) {
        result.exitCode = cli.exit(e);
    } catch (const CLI::CallForVersion& e) {
        result.exitCode = cli.exit(e);
    } catch (const CLI::ParseError& e) {
        std::cerr << "herorescue: " << e.what() << "\n(try --help)\n";
        result.exitCode = 2;
    }
    return result;
}

}  // namespace app
