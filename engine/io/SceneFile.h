#pragma once
// Scene files and templates: JSON (comments allowed) read into game objects.
//
//   { "objects": [OBJECT, ...], "templates": {"Name": OBJECT, ...} }
//
// OBJECT: {"name", "tag", "layer", "active", "position", "rotation" (Euler
// degrees), "scale", "components": [{"type", "enabled", "fields"}],
// "children": [OBJECT, ...]}, or an instance {"template": "Name", ...} with
// "overrides": [{"path": "Door/Left", ...}].
//
// content/templates/<Name>.json and content/resources/<Name>.json each hold
// one OBJECT, the root of a template, named after its file ("name" may be
// left out); it is built once as a template asset and kept in the world. A
// scene file's own "templates" come first when a name is looked up.
//
// References: "Path/From/Root", {"path": ..., "component": "Type"},
// {"template": "Name"} or null, resolved once every object of the file
// exists; the first object in file order that the whole path fits wins. In a
// scene file a path starts at a scene root; in a template it starts below the
// template's root ("" or "." is the root), so copies point into themselves.
//
// Every fault of a file is collected as "file: object path: field: what is
// wrong", and a file with any fault is refused whole.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {

class GameObject;
class ScenePart;
class World;
struct TypeInfo;

struct LoadReport {
    bool ok = true;
    std::vector<std::string> faults;
    // What a scene file built: its root objects (staged, not yet in the
    // scene) and its own templates (template assets that live as long as the
    // scene refers to them). Both empty when the file is refused.
    std::vector<Handle<GameObject>> roots;
    std::vector<Handle<GameObject>> localTemplates;
    // Building a scene part: references of the scene into it that still find
    // nothing once it is in. They are logged; the part stays in.
    std::vector<std::string> unresolved;

    // The faults, one a line.
    std::string text() const;
};

class SceneFileLoader {
public:
    explicit SceneFileLoader(World& world);  // reads from ContentPaths::root()
    SceneFileLoader(World& world, std::filesystem::path contentRoot);

    // Builds the file's objects staged; the caller commits them
    // (World::commitStaged) or throws them away (World::discardStaged).
    // When the file has faults nothing is left staged. A relative path is
    // taken from the content root. Expects nothing else to be staged.
    LoadReport loadSceneFile(const std::filesystem::path& file);
    // The same for text in memory; `label` names it in messages.
    LoadReport loadSceneText(std::string_view text, std::string_view label);

    // The template asset of that name: content/templates/<name>.json, else
    // content/resources/<name>.json, else one made in code. Built on first
    // use and kept. Null with `error` (every fault, one a line) when it is
    // missing or has faults.
    GameObject* loadTemplate(std::string_view name, std::string* error = nullptr);
    // Builds a scene part's file into the loaded scene below its placeholder
    // (see ScenePart.h), then sets the scene's references that waited for it.
    // Nothing when it is in already; nothing built when the file has faults.
    LoadReport buildPart(ScenePart& part);
    // Only content/resources/<name>.json (what Resources::Load reaches).
    GameObject* loadResource(std::string_view name, std::string* error = nullptr);

    const std::filesystem::path& contentRoot() const { return root_; }

private:
    World& world_;
    std::filesystem::path root_;
};

// Reads every scene file (content/scenes/*.json but the build list) with each
// of its scene parts, template and resource under `contentRoot` in a world of
// its own and keeps nothing.
// Returns every fault found.
LoadReport checkContent(const std::filesystem::path& contentRoot);

// Whether `type` (or a base of it) has an operation of that name; for
// checking the bindings of buttons and authored events when they load.
bool checkOperation(const TypeInfo& type, std::string_view op, std::string& error);
// The same, and that `argument` fits what the operation takes (an operation
// without an argument takes an empty one).
bool checkOperationCall(const TypeInfo& type, std::string_view op, std::string_view argument, std::string& error);

}  // namespace engine
