/*
 * Browses cut scenes one per scene load, keeping the choice in the player preferences. Previous
 * and Next store a neighbouring number and reload the active scene; Start then reads it and shows
 * that entry.
 */
#include "game/scenes/ForCutScenes.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/reflect/Reflect.h"
#include "engine/scenes/SceneManager.h"

#include "game/Layer.h"

namespace game {

HR_REGISTER_TYPE(ForCutScenes, [](auto& t) {
    t.field("cutScenes", &ForCutScenes::cutScenes);
    t.op("Previous", &ForCutScenes::Previous);
    t.op("Next", &ForCutScenes::Next);
});

// A bad number is replaced only in the result, not in the preferences, so the next step counts
// from 0: after a stored -3, Next writes 1.
int ForCutScenes::stored() {
    const int v = PlayerPrefs::GetInt(kKey, 0);
    if (v < 0 || v > kLast) {
        Log::warningf("Cut scene browser: the stored \"{}\" is {}, outside 0..{}; showing cut scene 0", kKey, v,
                      kLast);
        return 0;
    }
    return v;
}

void ForCutScenes::Start() {
    Time::setTimeScale(2.0f);
    const int v = stored();
    // The size is tested before the element is read, as the list may be shorter than kLast + 1. No
    // other entry is switched off here, so entries should start inactive.
    if (v < static_cast<int>(cutScenes.size()) && cutScenes[v])
        cutScenes[v]->SetActive(true);
    else
        Log::warningf("ForCutScenes on \"{}\": cutScenes[{}] is not set (the list has {})", gameObject().name(), v,
                      cutScenes.size());
}

void ForCutScenes::Previous() {
    const int v = stored();
    if (v <= 0) return;
    PlayerPrefs::SetInt(kKey, v - 1);
    SceneManager::LoadScene(SceneManager::activeScene().buildIndex);
}

void ForCutScenes::Next() {
    const int v = stored();
    if (v > kLast - 1) return;
    PlayerPrefs::SetInt(kKey, v + 1);
    SceneManager::LoadScene(SceneManager::activeScene().buildIndex);
}

}  // namespace game
