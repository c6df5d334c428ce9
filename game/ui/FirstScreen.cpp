/*
 * Reads one setting in Awake and turns it into the on or off state of three screen objects.
 */
#include "game/ui/FirstScreen.h"

#include <string>

#include "engine/platform/Log.h"
#include "engine/reflect/Reflect.h"
#include "game/ui/ScreenParts.h"
#include "packages/settings/Settings.h"

#include "game/Layer.h"

namespace game {

HR_REGISTER_TYPE(FirstScreen, [](auto& t) {
    t.field("splash", &FirstScreen::splash);
    t.field("consent", &FirstScreen::consent);
    t.field("logo", &FirstScreen::logo);
});

void FirstScreen::Awake() {
    std::string choice = Settings::current().getString("frontend.first_screen", "splash");
    // The comparison is exact, so "Logo" with a capital also falls back to the splash.
    if (choice != "splash" && choice != "consent" && choice != "logo") {
        Log::warningf("frontend.first_screen = \"{}\" is not a first screen (splash, consent or logo); using splash",
                      choice);
        choice = "splash";
    }
    // The choice is now one of the three names, so exactly one of these calls passes true.
    show(consent, choice == "consent");
    show(logo, choice == "logo");
    show(splash, choice == "splash");
}

}  // namespace game
