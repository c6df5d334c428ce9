/*
 * Texts are filled once at each enable from Ui_Handler and TimerScript, so coinsEarned and
 * failReason must be set before their panel is switched on. Missing sources give "0", "--" or
 * kUnknown, and an unwired text is skipped.
 */
#include "game/ui/ResultSummary.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/World.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Text.h"
#include "game/ui/TimerScript.h"
#include "game/ui/Ui_Handler.h"

#include "game/Layer.h"

namespace game {

HR_REGISTER_TYPE(ResultSummary, [](auto& t) {
    t.field("coinsText", &ResultSummary::coinsText);
    t.field("timeText", &ResultSummary::timeText);
});

HR_REGISTER_TYPE(FailReason, [](auto& t) { t.field("reasonText", &FailReason::reasonText); });

std::string ResultSummary::clock(float seconds) {
    // Rounded before the split, so 59.6 becomes 60 and reads "1:00" instead of "0:60"; a negative
    // time counts as 0.
    const long whole = std::max(0L, std::lround(seconds));
    return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

void ResultSummary::OnEnable() {
    const Ui_Handler* ui = Ui_Handler::instance.get();
    if (Text* t = coinsText.get()) {
        const int coins = ui ? ui->coinsEarned : 0;
        t->text = coins > 0 ? fmt::format("+{}", coins) : "0";
    }
    if (Text* t = timeText.get()) {
        const TimerScript* timer = world().findObjectOfType<TimerScript>(true);
        t->text = timer ? clock(timer->elapsed()) : "--";
    }
}

void FailReason::OnEnable() {
    const Ui_Handler* ui = Ui_Handler::instance.get();
    if (Text* t = reasonText.get()) t->text = ui && !ui->failReason.empty() ? ui->failReason : kUnknown;
}

}  // namespace game
