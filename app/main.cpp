// herorescue: opens the game on its first scene, in a window or headless.
#include "app/CommandLine.h"
#include "app/GameSession.h"

int main(int argc, char** argv) {
    const app::ParseResult parsed = app::parseCommandLine(argc, argv);
    if (parsed.exitCode >= 0) return parsed.exitCode;
    return app::runGame(parsed.options);
}
