#pragma once
// The cut scene browser: shows one of its cut scenes, the one whose index is
// stored under "CutScenes" (0 to 4); Previous and Next store the index
// beside it and load the scene again.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}  // namespace engine
#include "game/Layer.h"

namespace game {

class ForCutScenes : public Behaviour {
public:
    static constexpr const char* kKey = "CutScenes";
    static constexpr int kLast = 4;

    std::vector<Handle<GameObject>> cutScenes;  // at least five

    void Start() override;
    void Previous();
    void Next();

    // The stored index; a value outside 0..4 is reported and read as 0.
    static int stored();
};

}  // namespace game
