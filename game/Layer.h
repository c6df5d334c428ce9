#pragma once
// The game layer stands on the engine and the packages: their names are
// usable unqualified inside namespace game, while the game's own behaviours
// say where they live (game::GameManager).
#include "packages/Layer.h"

namespace game {
using namespace ::engine;
using namespace ::packages;
}  // namespace game
