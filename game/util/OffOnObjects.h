#pragma once
// The reverse of OnOffObjects: hides a set of scene objects while it is
// enabled and shows them again when it is disabled. Empty entries and objects
// that are gone are skipped.
#include "engine/core/Component.h"
#include "game/util/ObjectList.h"

#include "game/Layer.h"

namespace game {

class OffOnObjects : public Behaviour {
public:
    ObjectList objects;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
