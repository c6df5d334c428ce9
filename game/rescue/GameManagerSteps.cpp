#include "game/rescue/GameManager.h"

namespace engine {

// TODO(step script): being written.
void GameManager::NextWorking() {}
void GameManager::working() {}

}  // namespace engine
