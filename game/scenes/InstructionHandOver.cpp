/*
 * Ends an opening scene: music and ads first, then the instruction panel, filled from the current
 * level entry. OnPanel joins the two halves by a delayed call to the script's "wait", while both
 * runs them back to back. The return values tell whether a game controller was there, not whether
 * an ad or a panel appeared.
 */
#include "game/scenes/InstructionHandOver.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/ui/Text.h"
#include "game/ads/AdmobAdsManager.h"
#include "game/rescue/GameManager.h"

#include "game/Layer.h"

namespace game::handover {

namespace {

void restoreMusic(const HandOver& how) {
    if (how.musicFirst) how.musicFirst->volume = 1.0f;
}

void ads(const HandOver& how) {
    if (!how.ads) return;
    AdmobAdsManager* m = AdmobAdsManager::Instance.get();
    if (!m) return;  // no ad manager in this run: the panel still opens
    m->ShowInterstitial();
    if (how.banner) m->ShowMediumBanner(AdPosition::BottomLeft);
}

}  // namespace

bool showAds(const HandOver& how) {
    // Comes before the controller check, so the music is restored even when this returns false.
    restoreMusic(how);
    if (!GameManager::instance) return false;
    ads(how);
    return true;
}

bool OnPanel(Component& script, const HandOver& how) {
    if (!showAds(how)) return false;
    script.Invoke(kPanelHalf, how.panelDelay);
    return true;
}

bool wait(const HandOver& how) {
    GameManager* game = GameManager::instance.get();
    if (!game) return false;
    // A missing entry leaves the text and the voice as they were; the panel is still opened below.
    if (AmbulanceLevels* entry = game->level()) {
        if (Text* text = game->InstructionText.get()) text->text = entry->levelInstruction;
        if (how.instructionSound)
            if (GameObject* voice = entry->levelinstructionsound.get()) voice->SetActive(true);
    } else {
        Log::warningf("Instruction panel: no level entry for LevelCount {} (the level list has {}); the panel "
                      "opens without the level's instruction",
                      game->LevelCount, game->_ambulanceLevels.size());
    }
    if (GameObject* panel = game->InstructionPannel.get())
        panel->SetActive(true);
    else
        Log::warning("Instruction panel: GameManager.InstructionPannel is not set; no panel to open");
    return true;
}

bool both(const HandOver& how) {
    if (!showAds(how)) return false;
    return wait(how);
}

}  // namespace game::handover
