/*
 * Turns argv into an Options, or into an exit code when the run should not start. The option table
 * binds each field by reference, so cli.parse writes straight into the result; validators refuse a
 * bad value while parsing, and checks that span two fields or options follow it in the same try
 * block. The outcome travels in exitCode: it stays -1 when the game may go on and is 0 or more
 * after help, version or a bad argument.
 */
#include "app/CommandLine.h"

#include "app/autoplay/AutoplayTarget.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <charconv>
#include <filesystem>
#include <iostream>
#include <system_error>

namespace app {

namespace {

// The ranges of the numeric options: generous, but finite, so that nothing
// later converts a number it cannot hold.
constexpr long long kMaxFrames = 1'000'000'000'000LL;  // over 500 years at 60 frames a second
constexpr double kMaxSeconds = 1e9;                    // about 31 years
// 16,777,216, which still fits the int that memoryMb is stored in.
constexpr long long kMaxMemoryMb = 1 << 24;           // 16 TB

// A validator for a whole number from `lo` to `hi`: digits only (with an
// optional sign), read exactly, so "1.0", "1e3" and numbers past the range
// are refused with the range in the message.
CLI::Validator wholeIn(long long lo, long long hi) {
    return CLI::Validator(
        [lo, hi](std::string& text) -> std::string {
            long long v = 0;
            const char* begin = text.data();
            const char* end = begin + text.size();
            // from_chars takes a minus sign but no plus, so a leading plus is stepped over by
            // hand.
            if (begin != end && *begin == '+') ++begin;
            const auto [p, ec] = std::from_chars(begin, end, v);
            // Requiring p == end refuses a number with a tail: "1e3" reads as 1 and stops at the
            // e. An empty text fails too, and a value too large for long long comes back as an
            // error in ec rather than wrapped.
            if (ec == std::errc() && p == end && begin != end && v >= lo && v <= hi) return {};
            return fmt::format("expected a whole number from {} to {}, got \"{}\"", lo, hi, text);
        },
        fmt::format("INT in [{} - {}]", lo, hi));
}

// A validator for a number above 0 and at most `hi` (finite, decimal or
// with an exponent).
CLI::Validator above0UpTo(double hi) {
    return CLI::Validator(
        [hi](std::string& text) -> std::string {
            double v = 0;
            const char* begin = text.data();
            const char* end = begin + text.size();
            if (begin != end && *begin == '+') ++begin;
            const auto [p, ec] = std::from_chars(begin, end, v);
            // The two comparisons also refuse what from_chars accepts as words: "nan" is not above
            // 0, and "inf" is not at most hi.
            if (ec == std::errc() && p == end && begin != end && v > 0 && v <= hi) return {};
            return fmt::format("expected a number above 0 and at most {}, got \"{}\"", hi, text);
        },
        fmt::format("NUMBER in (0 - {}]", hi));
}

// Splits at the first x and needs both halves used up: "1280x720" gives x = 4, a = 4 and b = 3,
// while "1280x720p" leaves b = 3 against 4 and is refused. stoi throws on no digits or overflow,
// which becomes false. w and h may already be overwritten when it returns false.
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
    // The optionals stay empty unless the option is given, and the main loop sets a limit only for
    // those present.
    cli.add_option("--frames", o.frames, "Stop after this many frames")->check(wholeIn(1, kMaxFrames));
    cli.add_option("--seconds", o.seconds, "Stop after this many seconds of unscaled time")->check(above0UpTo(kMaxSeconds));
    cli.add_option("--dt", o.dt, "Frame time of headless runs, in seconds (default 1/60)")->check(above0UpTo(1.0));
    cli.add_flag("--offline", o.offline, "The network is not reachable");
    cli.add_option("--memory-mb", o.memoryMb, "System memory the game sees, in MB")->check(wholeIn(1, kMaxMemoryMb));
    cli.add_option("--screenshot", o.screenshot, "Write a PNG of the window to FILE");
    cli.add_option("--screenshot-at", o.screenshotAt, "When to take the screenshot, in seconds (default 1)")
        ->check(above0UpTo(kMaxSeconds));
    auto* full = cli.add_flag("--fullscreen", o.fullscreen, "Full screen");
    // Nothing reads this after parsing; it exists so that --windowed together with --fullscreen is
    // an error.
    bool windowed = false;
    cli.add_flag("--windowed", windowed, "In a window (the default)")->excludes(full);
    cli.add_flag("--no-vsync", o.noVsync, "Draw frames as fast as they come, not at the display's rate (measuring)");
    // One text fills two fields, so it is held here and split after the parse. Left empty, width
    // and height keep their defaults.
    std::string size;
    cli.add_option("--size", size, "Window size WxH (default 1280x720)");
    cli.add_option("--set", o.settings, "Override a setting: key=value (repeatable)");
    cli.add_flag("--verbose", o.verbose, "Copy the debug log to stderr");
    auto* autoplay = cli.add_option("--autoplay", o.autoplay,
                   "Play levels by itself: rescue (all 20), stunt (all 10), all (30), city:N, jungle:N or stunt:N (N 1 to 10)")
        ->check(CLI::Validator(
            [](std::string& text) {
                // The picks are thrown away: only the error matters here, and the text is parsed
                // again when the autoplay starts.
                std::vector<LevelPick> levels;
                std::string error;
                return parseAutoplayTarget(text, levels, error) ? std::string() : error;
            },
            "rescue|city:N|jungle:N"))
        ->excludes(script);
    cli.add_option("--autoplay-shots", o.autoplayShots,
                   "Write DIR/<level>-start.png, -jump.png and -goal.png (rescue: -start, -accident, -complete) "
                   "as the windowed autoplay reaches each moment")
        ->type_name("DIR")
        ->check(CLI::Validator(
            [](std::string& text) -> std::string {
                if (text.empty()) return "expected a folder, got \"\"";
                std::error_code ec;
                const auto status = std::filesystem::status(text, ec);
                // A path that does not exist yet passes, because the folder is created when the
                // autoplay starts. Only something that exists and is not a folder is refused.
                if (std::filesystem::exists(status) && !std::filesystem::is_directory(status))
                    return "expected a folder, \"" + text + "\" is not one";
                return {};
            },
            "DIR"))
        ->needs(autoplay);
    try {
        cli.parse(argc, argv);
        if (!size.empty() && !parseSize(size, o.width, o.height))
            throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT from 64x64 to 16384x16384, got \"" + size + "\"");
        if (!o.autoplayShots.empty() && o.headless)
            throw CLI::ValidationError("--autoplay-shots", "no window to take pictures of (--headless)");
    } catch (const CLI::CallForHelp& e) {
        // Help and version are ParseErrors too in CLI11, so they must be caught ahead of the
        // general handler, which would report them as mistakes with code 2. cli.exit prints the
        // text and returns 0.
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
