#pragma once
// The textures of the game by name. A name is a pattern drawn by code (see
// TexturePatterns.h) or a picture under content/textures: "robot_body" reads
// content/textures/robot_body.png ("robot_body.png" names the same file).
// Each texture is made once and shared.
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

class Textures {
public:
    // The texture of that name; null with one log line (once per name) when
    // there is none.
    static TexturePtr get(std::string_view name);
    // The same, silently: null with `error` saying what is wrong.
    static TexturePtr load(std::string_view name, std::string& error);
    // Adds (or replaces) a texture made in code under its own name.
    static void add(TexturePtr texture);
    // Forgets every texture (tests, a content folder change).
    static void reset();
};

// Reads a PNG file into a texture named `name`; null with `error` when the
// file is missing or not a picture.
TexturePtr loadTextureFile(const std::string& path, std::string name, std::string& error);

}  // namespace engine
