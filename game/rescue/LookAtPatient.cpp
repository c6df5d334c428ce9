/*
 * Each frame walks from the game manager to the current level's entry, its patient and the
 * patient's look target, and turns this object there if the whole chain exists.
 */
#include "game/rescue/LookAtPatient.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/reflect/Reflect.h"
#include "game/rescue/GameManager.h"

#include "game/Layer.h"

namespace game {

HR_REGISTER_TYPE(LookAtPatient, [](auto&) {});

void LookAtPatient::Update() {
    GameManager* game = GameManager::instance.get();
    if (!game) return;  // before the level has started
    const AmbulanceLevels* entry = game->level();
    GameObject* patient = entry ? entry->Patient.get() : nullptr;
    // A null at one link is passed on to the next, so the single test below covers them all.
    Transform* look = patient ? patient->transform().Find("LookTarget") : nullptr;
    if (!look) {
        if (!warned_)
            Log::warningf("LookAtPatient: level {} has no patient with a child \"LookTarget\"; {} keeps its heading",
                          game->LevelCount, gameObject().path());
        // Not reset anywhere here, so one component warns once, even if the level changes later.
        warned_ = true;
        return;
    }
    transform().LookAt(look->position());
}

}  // namespace game
