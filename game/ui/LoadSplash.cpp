/*
 * Gates the way to the menu behind a consent panel by means of the stored "Consent" flag, with
 * both routes meeting in MainMenu, which hides the panel and schedules the scene change.
 */
#include "game/ui/LoadSplash.h"

#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/reflect/Reflect.h"
#include "engine/scenes/SceneManager.h"
#include "game/ui/ScreenParts.h"
#include "game/ui/WebLinks.h"

#include "game/Layer.h"

namespace game {

HR_REGISTER_TYPE(LoadSplash, [](auto& t) {
    t.field("consent", &LoadSplash::consent);
    t.op("MainMenu", &LoadSplash::MainMenu);
    t.op("NextScene", &LoadSplash::NextScene);
    t.op("PrivacyPolicy", &LoadSplash::PrivacyPolicy);
});

void LoadSplash::Start() {
    Time::setTimeScale(1.0f);
    // The flag is set as soon as the panel is first seen, not on acceptance.
    if (PlayerPrefs::GetInt("Consent") == 1)
        MainMenu();
    else
        PlayerPrefs::SetInt("Consent", 1);
}

void LoadSplash::MainMenu() {
    show(consent, false);
    Invoke("NextScene", 4.0f);
}

// The scene is chosen by index, so this depends on the scene order.
void LoadSplash::NextScene() { SceneManager::LoadScene(1); }

void LoadSplash::PrivacyPolicy() {
    openLink(linkFor(links::kPrivacyPolicy, "", links::kDefaultPrivacyPolicy));
}

}  // namespace game
