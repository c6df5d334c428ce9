#pragma once
// Scene loading by build index or name, on the current world. A load asked
// for during a frame happens at the end of that frame: the new scene file is
// read and built first; if it has faults, every fault is logged and the
// current scene keeps running. Otherwise every object not marked to survive
// loads is disabled and destroyed, and the new scene's active objects get
// creation and OnEnable; Start follows on the next frame.
#include <string>
#include <string_view>

#include "engine/io/SceneFile.h"
#include "engine/scenes/BuildList.h"

namespace engine {

class World;

struct SceneRef {
    int buildIndex = -1;  // -1 before the first load
    std::string name;
    bool operator==(const SceneRef&) const = default;
};

class SceneManager {
public:
    // At the end of the frame. An unknown index or name is logged and ignored.
    static void LoadScene(int buildIndex);
    static void LoadScene(std::string_view name);
    // At once, for start-up and tests; refused the same way when the file has
    // faults (the report lists them).
    static LoadReport loadNow(int buildIndex);
    static LoadReport loadNow(std::string_view name);

    static SceneRef activeScene();
    static int sceneCountInBuildSettings();
    // The build list of the content root; empty, with its faults logged, when broken.
    static BuildList buildList();
};

}  // namespace engine
