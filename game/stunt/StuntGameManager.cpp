#include "game/stunt/StuntGameManager.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/Reflect.h"

#include "game/Layer.h"

namespace game {

HR_REGISTER_TYPE(StuntGameManager, [](auto& t) {
    t.field("mainCar", &StuntGameManager::mainCar);
    t.field("drivingCar2", &StuntGameManager::drivingCar2);
    t.field("drivingCar3", &StuntGameManager::drivingCar3);
    t.field("time", &StuntGameManager::time);
    t.field("currentLevel", &StuntGameManager::currentLevel);
});

Handle<StuntGameManager> StuntGameManager::instance;

void StuntGameManager::Awake() { instance = this; }

}  // namespace engine
