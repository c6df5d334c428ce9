/*
 * Swaps the loading cover for the menu panel through OffLoading, called either at once or after a
 * delay depending on a stored flag.
 */
#include "game/ui/ForFPSLoading.h"

#include "engine/prefs/PlayerPrefs.h"
#include "engine/reflect/Reflect.h"
#include "game/ui/ScreenParts.h"

#include "game/Layer.h"

namespace game {

HR_REGISTER_TYPE(ForFPSLoading, [](auto& t) {
    t.field("loading", &ForFPSLoading::loading);
    t.field("menuPanel", &ForFPSLoading::menuPanel);
    t.op("OffLoading", &ForFPSLoading::OffLoading);
});

void ForFPSLoading::Start() {
    // A key that was never stored reads as 0 and takes the delayed path.
    if (PlayerPrefs::GetInt("GM_FPS_D", 0) != 0)
        OffLoading();
    else
        Invoke("OffLoading", 10.1f);
}

void ForFPSLoading::OffLoading() {
    show(loading, false);
    show(menuPanel, true);
}

}  // namespace game
