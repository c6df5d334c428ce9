/*
 * The first call loads the atlas into a function static; a failed load is kept as well, so it
 * isn't retried or logged again.
 */
#include "app/render/UiFont.h"

#include "engine/platform/Log.h"

namespace app {

const engine::FontAtlas* uiFont() {
    static const std::unique_ptr<engine::FontAtlas> atlas = [] {
        std::string error;
        auto a = engine::FontAtlas::load(engine::FontAtlas::defaultFontPath(), kUiFontBakeSize, error);
        if (!a) engine::Log::errorf("ui font: {}; texts are not drawn", error);
        return a;
    }();
    return atlas.get();
}

}  // namespace app
