/*
 * Reveals the menu panels one after another in an endless coroutine, with count as the next index.
 */
#include "game/ui/MenuPanelsHandler.h"

#include "engine/reflect/Reflect.h"
#include "game/ui/ScreenParts.h"

#include "game/Layer.h"

namespace game {

HR_REGISTER_TYPE(MenuPanelsHandler, [](auto& t) {
    t.field("panels", &MenuPanelsHandler::panels);
    t.field("count", &MenuPanelsHandler::count);
});

void MenuPanelsHandler::Start() {
    count = 0;
    // An empty list must not reach the coroutine, which indexes the list and takes a remainder by
    // its size.
    if (panels.empty()) return;
    StartCoroutine(cycle(), "cycle");
}

Coroutine MenuPanelsHandler::cycle() {
    for (;;) {
        show(panels[static_cast<std::size_t>(count)], true);
        count = (count + 1) % static_cast<int>(panels.size());
        co_await Seconds(3.0f);
        // Zero means the index has wrapped. With three panels, they appear at 0, 3 and 6 seconds,
        // and all are hidden at 9, just before the first shows again.
        if (count == 0)
            for (const auto& panel : panels) show(panel, false);
    }
}

}  // namespace game
