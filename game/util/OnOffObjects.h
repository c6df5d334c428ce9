#pragma once
// Keeps a set of scene objects shown exactly while it is enabled: on enable
// they are switched on, on disable off. Every entry must name an object; the
// content check reports empty ones in shipped files, and at run time an empty
// entry is stepped over with one warning.
#include "engine/core/Component.h"
#include "game/util/ObjectList.h"

#include "game/Layer.h"

namespace game {

class OnOffObjects : public Behaviour {
public:
    ObjectList objects;

    void OnEnable() override;
    void OnDisable() override;

private:
    void apply(bool active);
    bool warned_ = false;
};

}  // namespace game
