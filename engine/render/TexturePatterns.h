#pragma once
// Textures drawn by code, named by what they show so scene files and the
// material library can ask for them:
//
//   solid:COLOUR[:SIZE]                 one colour (size 4)
//   checker:A:B[:CELLS[:SIZE]]          CELLS x CELLS squares (8, size 64), A at the bottom-left
//   stripes:A:B[:COUNT[:SIZE]]          COUNT vertical bands across u (8, size 64), A first
//   hstripes:A:B[:COUNT[:SIZE]]         the same in horizontal bands up v
//   gradient:BOTTOM:TOP[:SIZE]          a vertical blend (size 64)
//   noise:A:B[:SEED[:SIZE]]             smooth value noise between A and B (seed 1, size 64)
//   circle:COLOUR[:SIZE]                a filled disc on transparent, for round UI images (size 64)
//
// COLOUR is "#rrggbb" or "#rrggbbaa"; SIZE is 1 to 2048.
#include <string>
#include <string_view>

#include "engine/render/Texture.h"

namespace engine {

// Whether `name` starts with one of the pattern kinds above and a colon.
bool isPatternName(std::string_view name);

// The texture for a pattern name, or null with `error` saying what is wrong.
TexturePtr makePatternTexture(std::string_view name, std::string& error);

}  // namespace engine
