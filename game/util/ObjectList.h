#pragma once
// The object lists of the switching behaviours: switch every listed object
// on or off, stepping over entries that are empty or whose object is gone.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <vector>

#include "game/Layer.h"

namespace game {

using ObjectList = std::vector<Handle<GameObject>>;

// Sets every object of `objects` that still exists active or inactive.
// Returns how many entries were empty.
int setAllActive(const ObjectList& objects, bool active);

}  // namespace game
