/*
 * Runs the opening logo sequence as a chain of delayed calls: each step fires an animator trigger
 * and schedules the next step by name, until the last one loads the main menu. Awake starts the
 * chain, and On_AgreeButton starts it again from the same point after storing the consent marker.
 */
#include "game/ads/StartImagecontroller.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/reflect/Reflect.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/ui/ScreenParts.h"
#include "game/ui/WebLinks.h"

#include "game/Layer.h"

namespace game {

HR_REGISTER_TYPE(StartImagecontroller, [](auto& t) {
    t.field("startimage", &StartImagecontroller::startimage);
    t.field("PrivacyObj", &StartImagecontroller::PrivacyObj);
    t.field("GameImg", &StartImagecontroller::GameImg);
    t.op("companyimagefadein", &StartImagecontroller::companyimagefadein);
    t.op("load_gameimage", &StartImagecontroller::load_gameimage);
    t.op("gameimagefadein", &StartImagecontroller::gameimagefadein);
    t.op("On_AgreeButton", &StartImagecontroller::On_AgreeButton);
    t.op("On_PrivacyButton", &StartImagecontroller::On_PrivacyButton);
});

bool StartImagecontroller::firstcount = false;

namespace {
constexpr int kMainMenu = 1;
}

// A missing image or animator only skips the animation; the delayed calls are scheduled apart from
// it, so the menu is still reached.
void StartImagecontroller::trigger(const char* name) {
    if (GameObject* image = startimage.get())
        if (Animator* animator = image->GetComponent<Animator>()) animator->SetTrigger(name);
}

void StartImagecontroller::Awake() {
    // The flag is static, so it outlives this component and a later Awake in the same process
    // takes the short way.
    if (firstcount) {
        SceneManager::LoadScene(kMainMenu);
        return;
    }
    firstcount = true;
    show(PrivacyObj, false);
    show(startimage, true);
    trigger("fadeout");
    // The delays add up to the whole sequence: 4 seconds here, then 3, then 4, which makes 11.
    Invoke("companyimagefadein", 4.0f);
}

void StartImagecontroller::companyimagefadein() {
    trigger("fadein");
    Invoke("load_gameimage", 3.0f);
}

void StartImagecontroller::load_gameimage() {
    if (GameObject* image = startimage.get())
        if (Image* picture = image->GetComponent<Image>()) picture->sprite = GameImg;
    trigger("fadeout");
    Invoke("gameimagefadein", 4.0f);
}

void StartImagecontroller::gameimagefadein() {
    trigger("fadein");
    SceneManager::LoadScene(kMainMenu);
}

void StartImagecontroller::On_AgreeButton() {
    PlayerPrefs::SetInt("GDPRConsentAd", 1);
    show(PrivacyObj, false);
    show(startimage, true);
    trigger("fadeout");
    // One second shorter than in Awake, so the menu follows 3 + 3 + 4 = 10 seconds after the tap.
    Invoke("companyimagefadein", 3.0f);
}

void StartImagecontroller::On_PrivacyButton() {
    openLink(linkFor(links::kPrivacyPolicy, "", links::kDefaultPrivacyPolicy));
}

}  // namespace
