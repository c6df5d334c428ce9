/*
 * Drives a star rating made of two overlaid sets of stars, where a choice changes only the filled
 * set and OnReset returns the widget to its unrated look.
 */
#include "game/ui/MainMenuScript.h"

#include "engine/reflect/Reflect.h"
#include "game/ui/ScreenParts.h"

#include "game/Layer.h"

namespace game {

HR_REGISTER_TYPE(MainMenuScript, [](auto& t) {
    t.field("EmptyStars", &MainMenuScript::EmptyStars);
    t.field("FilledStars", &MainMenuScript::FilledStars);
    t.field("submitButton", &MainMenuScript::submitButton);
    t.field("ThanksText", &MainMenuScript::ThanksText);
    t.op("ActivateStars", &MainMenuScript::ActivateStars);
    t.op("OnReset", &MainMenuScript::OnReset);
});

void MainMenuScript::ActivateStars(int i) {
    // Everything is cleared first, so a lower rating after a higher one leaves no extra star or
    // old button behind.
    show(submitButton, false);
    show(ThanksText, false);
    for (const auto& star : FilledStars) show(star, false);
    // A negative index lights no star and goes straight to the thanks.
    if (i < 0) {
        show(ThanksText, true);
        return;
    }
    for (int k = 0; k <= i && k < static_cast<int>(FilledStars.size()); ++k)
        show(FilledStars[static_cast<std::size_t>(k)], true);
    // The index counts from zero: i = 2 lights three stars and gives thanks, i = 3 lights four and
    // offers submit.
    if (i > 2)
        show(submitButton, true);
    else
        show(ThanksText, true);
}

void MainMenuScript::OnReset() {
    for (const auto& star : EmptyStars) show(star, true);
    for (const auto& star : FilledStars) show(star, false);
    show(submitButton, false);
    show(ThanksText, false);
}

}  // namespace game
