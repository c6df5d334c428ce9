#include "app/CommandLine.h"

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
}  // namespace

ParseResult parseCommandLine(int argc, char** argv) {
    ParseResult result;
    Options& o = result.options;
    CLI::App cli{"Hero Rescue: a hero robot answers emergencies."};
    cli.set_version_flag("--version", std::string("herorescue ") + HR_VERSION);
    cli.add_flag("--headless", o.headless, "Run without a window (fixed frame time)");
    cli.add_option("--data-dir", o.dataDir, "Folder for preferences, analytics and the log");
    cli.add_option("--frames", o.frames, "Stop after this many frames")->check(positive(true));
    cli.add_option("--seconds", o.seconds, "Stop after this many seconds of unscaled time")->check(positive(false));
    cli.add_option("--dt", o.dt, "Fixed frame time of headless runs, in seconds")
        ->check(CLI::Range(1e-4, 1.0));
    cli.add_flag("--verbose", o.verbose, "Copy the debug log to stderr");
    try {
        cli.parse(argc, argv);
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
