/*
 * Picks one panel at random on each enable, after hiding the whole list so that no earlier or
 * scene-active panel stays visible beside it.
 */
#include "game/ui/OnRandomPanel.h"

#include <algorithm>
#include <random>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/platform/Log.h"
#include "engine/reflect/Reflect.h"

#include "game/Layer.h"

namespace game {

HR_REGISTER_TYPE(OnRandomPanel, [](auto& t) { t.field("panels", &OnRandomPanel::panels); });

void OnRandomPanel::hideAll() {
    for (const auto& panel : panels)
        if (GameObject* go = panel.get()) go->SetActive(false);
}

void OnRandomPanel::OnEnable() {
    hideAll();
    // One panel gives choices = 1, so index 0 is taken after a warning. With none, the method
    // returns before drawing a number, as there is nothing to index.
    const int choices = std::min(2, static_cast<int>(panels.size()));
    if (choices < 2)
        Log::warningf("OnRandomPanel: {} has {} panel(s) to choose from, not two", gameObject().path(), panels.size());
    if (choices == 0) return;
    const int chosen = Random::range(0, choices);
    if (GameObject* go = panels[static_cast<std::size_t>(chosen)].get()) go->SetActive(true);
}

void OnRandomPanel::OnDisable() { hideAll(); }

}  // namespace game
