/*
 * Records where each level row starts, then shifts the rows of the current mode so that the saved
 * level is in view. The arrow ops go through one helper that moves all recorded rows together and
 * keeps each within its own limits. Start has to run first, as the arrows act on nothing until the
 * start positions are recorded.
 */
#include "game/ui/LevelsScrollPosition.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/RectTransform.h"
#include "game/progress/Progress.h"

#include "game/Layer.h"

namespace game {

HR_REGISTER_TYPE(LevelsScrollPosition, [](auto& t) {
    t.field("content", &LevelsScrollPosition::content);
    t.field("content2", &LevelsScrollPosition::content2);
    t.field("scrollStep", &LevelsScrollPosition::scrollStep);
    t.field("scrollRange", &LevelsScrollPosition::scrollRange);
    t.op("ScrollLeft", &LevelsScrollPosition::ScrollLeft);
    t.op("ScrollRight", &LevelsScrollPosition::ScrollRight);
});

namespace {

RectTransform* rectOf(const Handle<GameObject>& object) {
    GameObject* go = object.get();
    return go ? go->GetComponent<RectTransform>() : nullptr;
}

}  // namespace

void LevelsScrollPosition::Start() {
    // Positions are taken before the opening shift below, so the right-hand limit stays the
    // unshifted place. Rows without a RectTransform are left out.
    starts_.clear();
    std::vector<Handle<GameObject>> rows{content};
    rows.insert(rows.end(), content2.begin(), content2.end());
    for (const auto& row : rows)
        if (RectTransform* r = rectOf(row)) starts_.emplace_back(row, r->anchoredPosition.x);
    const bool city = PlayerPrefs::GetInt("Mode") == 1;
    const int level = PlayerPrefs::GetInt(city ? "CurrentLevel" : "CurrentLevel2");
    float dx = 0.0f;
    if (level >= 4 && level <= 7)
        dx = -185.0f;
    else if (level == 8 || level == 9)
        dx = -1000.0f;
    if (dx == 0.0f) return;
    if (city) {
        if (RectTransform* r = rectOf(content)) r->anchoredPosition.x += dx;
    } else {
        for (const auto& row : content2)
            if (RectTransform* r = rectOf(row)) r->anchoredPosition.x += dx;
    }
}

void LevelsScrollPosition::scroll(float dx) {
    // With start 0, range 1000 and an opening shift of -185, ScrollRight gives -685, then -1000
    // instead of -1185; ScrollLeft from -185 stops at 0.
    for (const auto& [row, start] : starts_)
        if (RectTransform* r = rectOf(row))
            r->anchoredPosition.x = std::clamp(r->anchoredPosition.x + dx, start - scrollRange, start);
}

void LevelsScrollPosition::ScrollLeft() { scroll(scrollStep); }
void LevelsScrollPosition::ScrollRight() { scroll(-scrollStep); }

}  // namespace game
