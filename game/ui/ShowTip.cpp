/*
 * Start draws one index into tips, keeps it in n and writes that tip to the text; an empty list or
 * a missing text costs one warning and nothing else.
 */
#include "game/ui/ShowTip.h"

#include <random>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/platform/Log.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Text.h"

#include "game/Layer.h"

namespace game {

HR_REGISTER_TYPE(ShowTip, [](auto& t) {
    t.field("tips", &ShowTip::tips);
    t.field("text", &ShowTip::text);
    t.field("n", &ShowTip::n);
});

void ShowTip::Start() {
    if (tips.empty()) {
        Log::warningf("ShowTip: {} has no tips; nothing shown", gameObject().path());
        return;
    }
    // Drawn only after the empty test, as an empty list has no valid index; with three tips the
    // valid values are 0, 1 and 2.
    n = Random::range(0, static_cast<int>(tips.size()));
    if (Text* line = text.get())
        line->text = tips[static_cast<std::size_t>(n)];
    else
        Log::warningf("ShowTip: {} has no text to show its tip in", gameObject().path());
}

}  // namespace game
