#pragma once
// The game's UI font: DejaVu Sans baked once, on first use, and shared by the
// text layout and the GL renderer. Null (with one error line) when the font
// cannot be read; texts are then left out.
#include "engine/render/text/FontAtlas.h"

namespace app {

// Glyphs are baked at this height and scaled to every size drawn.
inline constexpr float kUiFontBakeSize = 48.0f;

const engine::FontAtlas* uiFont();

}  // namespace app
