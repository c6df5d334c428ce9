/*
 * Shows a star rating and acts on it: each tap redraws the stars, then either opens the store page
 * and hides the widget or shows ok, which leaves closing to Submitted. Enabling the widget clears
 * the previous rating.
 */
#include "game/ui/feedback.h"

#include "engine/platform/Log.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "game/ui/ScreenParts.h"
#include "game/ui/WebLinks.h"

#include "game/Layer.h"

namespace game {

HR_REGISTER_TYPE(feedback, [](auto& t) {
    t.field("stars", &feedback::stars);
    t.field("ok", &feedback::ok);
    t.op("starfeedback", &feedback::starfeedback);
    t.op("Submitted", &feedback::Submitted);
});

void feedback::allStarsOff() {
    for (const auto& star : stars)
        if (Image* image = star.get()) image->setEnabled(false);
}

void feedback::OnEnable() {
    allStarsOff();
    show(ok, false);
}

void feedback::starfeedback(int starindex) {
    allStarsOff();
    // starindex is a count, not an index: 3 lights entries 0 to 2 and shows ok, while 4 goes to
    // the store.
    for (int i = 0; i < starindex && i < static_cast<int>(stars.size()); ++i)
        if (Image* image = stars[static_cast<std::size_t>(i)].get()) image->setEnabled(true);
    if (starindex > 3) {
        Log::info("Review Given!!!");
        openLink(linkFor(links::kStorePage, "", links::kDefaultStorePage));
        gameObject().SetActive(false);
        return;
    }
    show(ok, true);
}

void feedback::Submitted() { gameObject().SetActive(false); }

}  // namespace game
