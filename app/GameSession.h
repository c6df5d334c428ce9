#pragma once
// Start-up and the main loop of one run of the game.
#include "app/CommandLine.h"

namespace app {

// Returns the process exit code.
int runGame(const Options& options);

}  // namespace app
