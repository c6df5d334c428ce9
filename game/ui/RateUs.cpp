/*
 * The stored rating passes through the same GiveRating as a press, so the screen opens with the
 * stars and the button that belong to it, and the value is stored again unchanged.
 */
#include "game/ui/RateUs.h"

#include "engine/prefs/PlayerPrefs.h"
#include "engine/reflect/Reflect.h"
#include "game/ui/ScreenParts.h"
#include "game/ui/WebLinks.h"

#include "game/Layer.h"

namespace game {

HR_REGISTER_TYPE(RateUs, [](auto& t) {
    t.field("stars", &RateUs::stars);
    t.field("ThanksBtn", &RateUs::ThanksBtn);
    t.field("VisitBtn", &RateUs::VisitBtn);
    t.field("rating", &RateUs::rating);
    t.field("RateUsLink", &RateUs::RateUsLink);
    t.op("GiveRating", &RateUs::GiveRating);
    t.op("Visit", &RateUs::Visit);
});

void RateUs::Start() {
    rating = PlayerPrefs::GetInt("Rating");
    GiveRating(rating);
}

void RateUs::GiveRating(int r) {
    // Here r is a star's index, not a count: r = 2 lights stars 0, 1 and 2 and shows ThanksBtn, r
    // = 3 lights four and shows VisitBtn.
    for (std::size_t i = 0; i < stars.size(); ++i) {
        show(stars[i], false);
        if (static_cast<int>(i) <= r) show(stars[i], true);
    }
    show(ThanksBtn, r < 3);
    show(VisitBtn, r >= 3);
    rating = r;
    PlayerPrefs::SetInt("Rating", r);
}

void RateUs::Visit() { openLink(linkFor(links::kRateUs, RateUsLink, links::kDefaultStorePage)); }

}  // namespace game
