#pragma once
// A placeholder for content kept in a file of its own, built in below it only
// when asked for (one rescue level of a scene that holds twenty). The file,
// below the content root, holds
//
//   {"note": ..., "object": {"name": <the placeholder's name>, "children": [OBJECT, ...]}}
//
// and its children become the placeholder's children, as scene content: their
// paths resolve in the whole loaded scene ("HUD/SkipButton") and among
// themselves ("Levels/Level01/Site"), and they get Awake and OnEnable like
// objects instantiated at run time. References of the scene file into the
// part ("Levels/Level01/Site/Patient") wait on the placeholder and are set
// when the part is built in; they belong to the loaded scene and go with it.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/io/SceneFile.h"

namespace engine {

class LoadContext;

class ScenePart : public Component {
public:
    std::string file;  // below the content root, e.g. "levels/Level01.json"

    bool built() const { return built_; }
    // Builds the part in below this object (nothing when it is in already).
    // On a fault nothing is built, every fault is logged and the report lists
    // them; the scene goes on without the part.
    LoadReport buildIn();
    // The same for the placeholder at `path` in the scene (active or not).
    static LoadReport buildIn(std::string_view path);

    // What "file" may name: a relative path of .json below the content root
    // without "." or ".." steps. Empty when it may, else what is wrong.
    static std::string fileFault(std::string_view file);

    // A reference that waits for the part: run once it is built.
    struct Waiting {
        std::string where;       // "file: object path: Type.field", for its message
        Handle<Component> owner;  // skipped when gone
        std::function<void(LoadContext&)> fixup;
    };

    // For the scene loader: a reference of the scene file into the part, and
    // the part built in.
    void wait(Waiting w) { waiting_.push_back(std::move(w)); }
    std::vector<Waiting> takeWaiting() { return std::exchange(waiting_, {}); }
    std::size_t waitingCount() const { return waiting_.size(); }
    void markBuilt() { built_ = true; }

private:
    bool built_ = false;
    std::vector<Waiting> waiting_;
};

}  // namespace engine
