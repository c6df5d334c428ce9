/*
 * Activation order decides whom the rescue minimap follows: the object enabled last becomes its
 * target, until other code, such as FlyingCarController, sets a different one. Without a level
 * controller or a map nothing changes.
 */
#include "game/rescue/AssignMapTarget.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/Reflect.h"
#include "game/progress/Progress.h"
#include "game/rescue/GameManager.h"
#include "game/rescue/RescueTriggerHelpers.h"
#include "packages/minimap/Minimap.h"

#include "game/Layer.h"

namespace game {

HR_REGISTER_TYPE(AssignMapTarget, [](auto&) {});

void AssignMapTarget::OnEnable() {
    if (Progress::mode() == GameMode::MegaRamp) return;
    GameManager* game = GameManager::instance.get();
    if (!game) return;  // the level hasn't started: play start sets the map up
    if (Minimap* map = minimapOn(game->VehicleMinimap.get())) map->SetTarget(&gameObject());
}

}  // namespace game
