/*
 * Start and Update try readLimit until it settles, then Update takes game time off timeCount and
 * fails the level at zero. Three private flags carry the state: limit settled, limit found, level
 * failed. The ad manager's shared TimeCount flag starts and stops the clock from outside, and
 * without that manager the clock stands still.
 */
#include "game/ui/TimerScript.h"

#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Text.h"
#include "game/ads/AdmobAdsManager.h"
#include "game/progress/Progress.h"
#include "game/rescue/GameManager.h"
#include "game/stunt/StuntGameManager.h"
#include "game/ui/Ui_Handler.h"

#include "game/Layer.h"

namespace game {

HR_REGISTER_TYPE(TimerScript, [](auto& t) {
    t.field("timerText", &TimerScript::timerText);
    t.field("timeCount", &TimerScript::timeCount);
});

void TimerScript::Start() { readLimit(); }

bool TimerScript::readLimit() {
    if (limitRead_) return true;
    if (Progress::mode() == GameMode::MegaRamp) {
        StuntGameManager* stunt = StuntGameManager::instance.get();
        if (!stunt) return false;  // its first frame may come after ours
        const int level = stunt->currentLevel;
        // Set before the entry is checked, so a missing limit is warned about once; counting_ then
        // stays false and Update keeps returning early.
        limitRead_ = true;
        if (level < 0 || level >= static_cast<int>(stunt->time.size())) {
            Log::warningf("TimerScript: no time limit for stunt level {} (StuntGameManager.time has {}); the level "
                          "has no countdown",
                          level, stunt->time.size());
            return true;
        }
        timeCount = stunt->time[static_cast<std::size_t>(level)];
    } else {
        GameManager* game = GameManager::instance.get();
        if (!game) return false;  // the rescue controller publishes itself on its first frame
        limitRead_ = true;
        const AmbulanceLevels* entry = game->level();
        if (!entry) {
            Log::warningf("TimerScript: no level entry for LevelCount {} (the level list has {}); the level has no "
                          "countdown",
                          game->LevelCount, game->_ambulanceLevels.size());
            return true;
        }
        timeCount = entry->Timer;
    }
    // Kept for elapsed(): a limit of 90 with 6.6 left gives 83.4 seconds.
    timeLimit_ = timeCount;
    counting_ = true;
    return true;
}

void TimerScript::Update() {
    if (!readLimit() || !counting_ || failed_) return;
    AdmobAdsManager* ads = AdmobAdsManager::Instance.get();
    if (!ads || !ads->TimeCount) return;

    timeCount -= Time::deltaTime();
    // Rounded to the nearest second, so the read-out can show 0 while a little under half a second
    // is left.
    if (Text* readOut = timerText.get()) readOut->text = std::to_string(std::lround(timeCount));
    if (timeCount > 0.0f) return;

    // Latched before GameFail, so the countdown fails the level once even if TimeCount is turned
    // on again.
    failed_ = true;
    ads->TimeCount = false;
    if (Ui_Handler* ui = Ui_Handler::instance.get()) {
        // Must come before GameFail, which opens the panel whose FailReason copies the text on
        // enable.
        ui->failReason = Ui_Handler::kTimeUp;
        ui->GameFail();
    }
    else
        Log::warning("TimerScript: time is up but there is no result controller (Ui_Handler) to fail the level");
}

}  // namespace game
