#pragma once
// The grants of the reward target flags: for every flag that is set, in the
// flags' order, the grant of the screen that asked, on its single
// instance. With one flag set (as every request leaves them), one grant
// runs. A screen that is gone by then is skipped with a log line.
#include "game/Layer.h"

namespace game {

void grantRewardTargets();

}  // namespace game
