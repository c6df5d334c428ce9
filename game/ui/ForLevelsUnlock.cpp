/*
 * Passes each enable on to the level list, which redraws itself from Progress; with no list set
 * nothing happens.
 */
#include "game/ui/ForLevelsUnlock.h"

#include "engine/reflect/Reflect.h"
#include "game/ui/LevelSelection.h"

#include "game/Layer.h"

namespace game {

HR_REGISTER_TYPE(ForLevelsUnlock, [](auto& t) { t.field("levelSelection", &ForLevelsUnlock::levelSelection); });

void ForLevelsUnlock::OnEnable() {
    if (LevelSelection* list = levelSelection.get()) list->LevelsUnlocked();
}

}  // namespace game
