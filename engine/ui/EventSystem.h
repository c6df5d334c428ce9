#pragma once
// The UI's state in a world: the canvases that are up, in drawing order, and
// the currently selected object (the button last pressed; nothing after a
// press that hit no button).
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/World.h"

namespace engine {

class Canvas;

class EventSystem : public WorldSystem {
public:
    explicit EventSystem(World&) {}
    // The current world's.
    static EventSystem& current();

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    void SetSelectedGameObject(GameObject* object) { selected_ = object; }

    // Canvases join while enabled on an active object.
    void registerCanvas(Canvas& canvas);
    void unregisterCanvas(Canvas& canvas);
    // Root canvases that are up, bottom first: rising sortingOrder, then
    // creation order.
    std::vector<Canvas*> canvases() const;

    void sceneUnloading(World&) override { selected_.reset(); }

private:
    std::vector<Handle<Canvas>> canvases_;
    Handle<GameObject> selected_;
};

}  // namespace engine
