/*
 * Steps one Image through a list of sprites from an endless coroutine, with count holding the next
 * picture to show.
 */
#include "game/ui/ChangeBg.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"

#include "game/Layer.h"

namespace game {

HR_REGISTER_TYPE(ChangeBg, [](auto& t) {
    t.field("sourceImg", &ChangeBg::sourceImg);
    t.field("bg", &ChangeBg::bg);
    t.field("count", &ChangeBg::count);
});

void ChangeBg::Start() {
    count = 0;
    // An empty list must stop here, as the cycle would index it and divide by its size.
    if (bg.empty()) return;
    StartCoroutine(cycle(), "cycle");
}

Coroutine ChangeBg::cycle() {
    for (;;) {
        if (Image* image = sourceImg.get()) image->sprite = bg[static_cast<std::size_t>(count)];
        // With three pictures count runs 0, 1, 2, 0.
        count = (count + 1) % static_cast<int>(bg.size());
        co_await Seconds(5.0f);
    }
}

}  // namespace game
