#pragma once
// Marks a vehicle's sounds: on its first frame it keeps the object's child
// "All Audio Sources" in `source`, which the stunt goal switches off to
// silence every vehicle at once.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}  // namespace engine
#include "game/Layer.h"

namespace game {

class AllAudioSources : public Behaviour {
public:
    static constexpr const char* kChildName = "All Audio Sources";

    Handle<GameObject> source;

    void Start() override;
};

}  // namespace game
