/*
 * The swap coroutine has no end of its own: OnEnable starts it by name and OnDisable stops it by
 * that same name.
 */
#include "game/ui/ShowSwap.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"

#include "game/Layer.h"

namespace game {

HR_REGISTER_TYPE(ShowSwap, [](auto& t) {
    t.field("img", &ShowSwap::img);
    t.field("sprites", &ShowSwap::sprites);
});

void ShowSwap::OnEnable() {
    // The loop reads sprites[0] and sprites[1] untested, so a shorter list must not start it.
    if (sprites.size() < 2) return;
    StartCoroutine(swap(), "swap");
}

void ShowSwap::OnDisable() { StopCoroutine("swap"); }

Coroutine ShowSwap::swap() {
    for (;;) {
        co_await Seconds(0.5f);
        if (Image* image = img.get()) image->sprite = sprites[0];
        co_await Seconds(0.5f);
        if (Image* image = img.get()) image->sprite = sprites[1];
    }
}

}  // namespace game
