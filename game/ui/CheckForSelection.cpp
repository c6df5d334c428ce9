/*
 * Shows one of two vehicle screens by mode, then starts that screen's showcase a moment later. The
 * wait lets the screen just switched on run its Awake, which sets the static instance forAds looks
 * it up by. Start and forAds each read the mode and compare it with Mega Ramp, so a change to that
 * test must be made in both.
 */
#include "game/ui/CheckForSelection.h"

#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "engine/reflect/Reflect.h"
#include "game/ads/AdmobAdsManager.h"
#include "game/progress/Progress.h"
#include "game/ui/Cars_Selection.h"
#include "game/ui/ScreenParts.h"
#include "game/ui/Stunts_CarSelection.h"
#include "game/util/ObjectList.h"

#include "game/Layer.h"

namespace game {

HR_REGISTER_TYPE(CheckForSelection, [](auto& t) {
    t.field("ambulanceThings", &CheckForSelection::ambulanceThings);
    t.field("carsThings", &CheckForSelection::carsThings);
    // Start passes this same string to Invoke, so the two must stay alike.
    t.op("forAds", &CheckForSelection::forAds);
});

void CheckForSelection::Awake() { Time::setTimeScale(1.0f); }

void CheckForSelection::Start() {
    const bool stunt = Progress::mode() == GameMode::MegaRamp;
    // The lists get opposite values, so one screen goes off as the other comes on.
    setAllActive(ambulanceThings, !stunt);
    setAllActive(carsThings, stunt);
    if (AdmobAdsManager* manager = ads()) manager->LoadInterstitial();
    Invoke("forAds", 0.3f);
}

void CheckForSelection::forAds() {
    // The screen that Start switched on: the stunt cars in Mega Ramp mode,
    // the ambulances in any other (a mode not chosen yet included).
    if (Progress::mode() != GameMode::MegaRamp) {
        if (Cars_Selection* screen = Cars_Selection::instance.get())
            screen->AmbShowcase();
        else
            Log::warning("CheckForSelection: no ambulance screen (Cars_Selection) in the scene");
    } else if (Stunts_CarSelection* screen = Stunts_CarSelection::instance.get()) {
        screen->CarShowcase();
    } else {
        Log::warning("CheckForSelection: no stunt car screen (Stunts_CarSelection) in the scene");
    }
}

}  // namespace game
