/*
 * Loads content files one by one into a short-lived World and hands a flat list of their objects
 * to a visitor. Both public walks share visitScenes; templates and resources follow only in the
 * full walk. Load faults go to the caller's list and the walk carries on with the next file. The
 * object pointers belong to that file's World, so a visitor must not keep them.
 */
#include "game/util/ShippedContent.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/io/ContentPaths.h"
#include "engine/io/SceneFile.h"

#include <algorithm>
#include <sstream>

#include "game/Layer.h"

namespace game {
namespace fs = std::filesystem;

namespace {

std::vector<fs::path> jsonFiles(const fs::path& dir) { return ContentPaths::jsonFilesUnder(dir); }

// Parent first, then each child's whole subtree: A with children B and C, where B holds D, gives
// A, B, D, C.
void collect(GameObject& go, std::vector<GameObject*>& out) {
    out.push_back(&go);
    for (Transform* child : go.transform().children()) collect(child->gameObject(), out);
}

void splitLines(const std::string& text, std::vector<std::string>& out) {
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) out.push_back(line);
}

void visitScenes(const fs::path& contentRoot, const ContentVisit& visit, std::vector<std::string>& faults) {
    const fs::path dir = contentRoot / "scenes";
    for (const fs::path& file : jsonFiles(dir)) {
        // Only the build list directly in scenes is skipped; a file of that name in a subfolder is
        // still loaded.
        if (file.parent_path() == dir && file.filename() == ContentPaths::kBuildListFile) continue;
        World world;  // current while it lives; nothing of it is kept
        SceneFileLoader loader(world, contentRoot);
        LoadReport r = loader.loadSceneFile(file);
        if (!r.ok) {
            faults.insert(faults.end(), r.faults.begin(), r.faults.end());
            continue;
        }
        std::vector<GameObject*> objects;
        for (const auto& root : r.roots)
            if (GameObject* go = root.get()) collect(*go, objects);
        visit(ContentPaths::label(file, contentRoot), objects);
        world.discardStaged();
    }
}

}  // namespace

void forEachShippedScene(const fs::path& contentRoot, const ContentVisit& visit, std::vector<std::string>& faults) {
    visitScenes(contentRoot, visit, faults);
}

void forEachShippedFile(const fs::path& contentRoot, const ContentVisit& visit, std::vector<std::string>& faults) {
    visitScenes(contentRoot, visit, faults);
    for (const char* folder : {"templates", "resources"}) {
        const fs::path dir = contentRoot / folder;
        const bool resources = std::string_view(folder) == "resources";
        for (const fs::path& file : jsonFiles(dir)) {
            // The loader takes a name relative to the folder and without extension:
            // templates/cars/red.json becomes cars/red.
            const std::string name = file.lexically_relative(dir).replace_extension().generic_string();
            World world;
            SceneFileLoader loader(world, contentRoot);
            std::string error;
            GameObject* made = resources ? loader.loadResource(name, &error) : loader.loadTemplate(name, &error);
            if (!made) {
                // The error is a single string here, so each non-empty line becomes a fault of its
                // own.
                splitLines(error, faults);
                continue;
            }
            std::vector<GameObject*> objects;
            collect(*made, objects);
            visit(ContentPaths::label(file, contentRoot), objects);
        }
    }
}

}  // namespace game
