#include "game/util/ShiningItem.h"

#include "engine/anim/OnceLog.h"
#include "engine/core/Engine.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"

#include <algorithm>

#include "game/Layer.h"

namespace game {

HR_REGISTER_TYPE(ShiningItem, [](auto& t) {
    t.field("shiningTime", &ShiningItem::shiningTime);
    t.field("width", &ShiningItem::width);
    t.field("Min", &ShiningItem::Min);
    t.field("Max", &ShiningItem::Max);
    t.field("sr", &ShiningItem::sr);
});

void ShiningItem::OnEnable() { restart(); }

// The first frame starts the sweep afresh rather than running a second one
// beside the sweep its enabling began.
void ShiningItem::Start() { restart(); }

void ShiningItem::OnDisable() { stop(); }

float ShiningItem::bandAt(float elapsed) const {
    // A sweep of no length is at its end at once.
    const float f = shiningTime > 0.0f ? std::clamp(elapsed / shiningTime, 0.0f, 1.0f) : 1.0f;
    return Min + (Max - Min) * f;
}

void ShiningItem::restart() {
    stop();
    sr = gameObject().GetComponent<Image>();
    running_ = StartCoroutine(shine(), "shine");
}

void ShiningItem::stop() {
    if (running_ != 0) StopCoroutine(running_);
    running_ = 0;
}

Coroutine ShiningItem::shine() {
    for (;;) {
        Image* image = sr.get();
        // Held for the whole sweep, so the material outlives a change of the image's.
        const MaterialPtr mat = image ? image->material : nullptr;
        if (!mat) {
            logOnce("ShiningItem:" + gameObject().path(),
                    "ShiningItem '" + gameObject().path() + "': " +
                        (image ? "its image has no material" : "no Image on the object") + "; no shine");
            co_return;
        }
        mat->SetFloat("_Width", width);
        float t = 0.0f;
        while (t <= shiningTime) {
            t += Time::deltaTime();
            mat->SetFloat("_TimeController", bandAt(t));
            co_await NextFrame();
        }
        co_await Seconds(kPause);
        mat->SetFloat("_Width", 0.0f);
    }
}

}  // namespace game
