/*
 * Helpers look their handle or singleton up on each call and do nothing when it is null, so
 * screens may call them without testing their wiring first.
 */
#include "game/ui/ScreenParts.h"

#include <charconv>

#include "game/ads/AdmobAdsManager.h"
#include "game/util/SoundManager.h"

#include "game/Layer.h"

namespace game {

void show(const Handle<GameObject>& object, bool on) {
    if (GameObject* go = object.get()) go->SetActive(on);
}

void setText(const Handle<Text>& text, const std::string& value) {
    if (Text* t = text.get()) t->text = value;
}

void clickSound() {
    if (SoundManager* sound = SoundManager::Instance.get()) sound->ButtonClickSound();
}

bool online() { return AdmobAdsManager::networkReachable(); }

AdmobAdsManager* ads() { return AdmobAdsManager::Instance.get(); }

int wholeNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Digits must reach the end: "12a" stops early and gives 0, as do an empty text and a number
    // too big for int, while "-5" passes.
    if (error != std::errc() || end != text.data() + text.size()) return 0;
    return value;
}

}  // namespace game
