/*
 * Switches the pillar off at start when the stored City level index is 0; on other levels it stays
 * as it was.
 */
#include "game/stunt/OffPillar.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/Reflect.h"
#include "game/progress/Progress.h"

#include "game/Layer.h"

namespace game {

HR_REGISTER_TYPE(OffPillar, [](auto& t) { t.field("pillar", &OffPillar::pillar); });

void OffPillar::Start() {
    if (Progress::currentLevel(GameMode::City) == 0)
        if (GameObject* p = pillar.get()) p->SetActive(false);
}

}  // namespace game
