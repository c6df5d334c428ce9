/*
 * Ties a timed close to a step of the rescue, with the timer started on enable and dropped on
 * disable.
 */
#include "game/ui/OffWorkingPanel.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/reflect/Reflect.h"
#include "game/rescue/GameManager.h"

#include "game/Layer.h"

namespace game {

HR_REGISTER_TYPE(OffWorkingPanel, [](auto& t) { t.op("OffIt", &OffWorkingPanel::OffIt); });

void OffWorkingPanel::OnEnable() { Invoke("OffIt", kShownFor); }

void OffWorkingPanel::OnDisable() { CancelInvoke(); }

void OffWorkingPanel::OffIt() {
    // A call on a panel that is already closed stops here, so one opening cannot move the steps on
    // twice.
    if (!gameObject().activeSelf()) return;
    gameObject().SetActive(false);
    if (GameManager* game = GameManager::instance.get())
        game->NextWorking();
    else
        Log::warning("OffWorkingPanel: no rescue level controller (GameManager); the steps do not move on");
}

}  // namespace game
