// herorescue: opens the game on its first scene, in a window or headless.
#include "app/CommandLine.h"
#include "app/GameSession.h"
#include "engine/platform/HeapWarmup.h"

int main(int argc, char** argv) {
    const app::ParseResult parsed = app::parseCommandLine(argc, argv);
    if (parsed.exitCode >= 0) return parsed.exitCode;
    // About what the first load of the play scene writes on the main thread.
    engine::warmHeapAsync(8u << 20);
    const int code = app::runGame(parsed.options);
    engine::waitForHeapWarmup();
    return code;
}
