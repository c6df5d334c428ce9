/*
 * Turns names into shared textures through one cache that lives in a function-local static. A
 * lookup tries the cache first, then the pattern generator if the name has a known kind before a
 * colon, then a PNG on disk. Only successes are cached, so a failed name is tried again on the
 * next request, while the set of reported names keeps its warning from repeating.
 */
#include "engine/render/TextureLibrary.h"

#include "engine/io/ContentPaths.h"
#include "engine/platform/Log.h"
#include "engine/render/TexturePatterns.h"

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <set>

namespace engine {

namespace {

struct TextureStore {
    std::map<std::string, TexturePtr, std::less<>> byName;
    std::set<std::string, std::less<>> reported;
};

TextureStore& store() {
    static TextureStore s;
    return s;
}

}  // namespace

TexturePtr loadTextureFile(const std::string& path, std::string name, std::string& error) {
    int w = 0, h = 0, channels = 0;
    stbi_uc* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
    if (!data) {
        error = "texture \"" + name + "\": can't read " + path + " (" + stbi_failure_reason() + ")";
        return nullptr;
    }
    // Files store the top row first; textures keep the bottom row first.
    const std::size_t row = static_cast<std::size_t>(w) * 4;
    // The copy runs from the last row up: with h = 3, output row 0 takes file row 2. stb's buffer
    // is tightly packed at 4 bytes a pixel because 4 channels were requested, whatever the file
    // holds.
    std::vector<std::uint8_t> px(row * static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y)
        std::memcpy(px.data() + static_cast<std::size_t>(y) * row, data + static_cast<std::size_t>(h - 1 - y) * row,
                    row);
    stbi_image_free(data);
    return std::make_shared<Texture>(std::move(name), w, h, std::move(px));
}

TexturePtr Textures::load(std::string_view name, std::string& error) {
    auto& s = store();
    if (auto it = s.byName.find(name); it != s.byName.end()) return it->second;
    if (name.empty()) {
        error = "texture name is empty";
        return nullptr;
    }
    TexturePtr made;
    if (isPatternName(name)) {
        made = makePatternTexture(name, error);
    } else {
        std::filesystem::path file = ContentPaths::root() / "textures" / std::string(name);
        // A name that has an extension is used as it stands; "robot_body" becomes
        // "robot_body.png".
        if (!file.has_extension()) file += ".png";
        if (!std::filesystem::exists(file)) {
            error = "unknown texture \"" + std::string(name) + "\" (no pattern of that name and no file " +
                    ContentPaths::label(file, ContentPaths::root()) + ")";
            return nullptr;
        }
        made = loadTextureFile(file.string(), std::string(name), error);
    }
    if (made) s.byName.emplace(std::string(name), made);
    return made;
}

TexturePtr Textures::get(std::string_view name) {
    std::string error;
    TexturePtr t = load(name, error);
    // The insert succeeds only the first time a name fails, which limits the warning to one per
    // name until reset().
    if (!t && store().reported.emplace(std::string(name)).second) Log::warning(error);
    return t;
}

void Textures::add(TexturePtr texture) {
    if (!texture) return;
    // std::move only casts here. The pointer is emptied inside the assignment, after name() has
    // been read for the key.
    store().byName[texture->name()] = std::move(texture);
}

void Textures::reset() {
    store().byName.clear();
    store().reported.clear();
}

}  // namespace engine
