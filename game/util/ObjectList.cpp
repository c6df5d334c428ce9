#include "game/util/ObjectList.h"

#include "game/Layer.h"

namespace game {

int setAllActive(const ObjectList& objects, bool active) {
    int empty = 0;
    // A copy: switching an object may run behaviours that edit the list.
    const ObjectList targets = objects;
    for (const auto& h : targets) {
        if (GameObject* go = h.get())
            go->SetActive(active);
        else
            ++empty;
    }
    return empty;
}

}  // namespace game
