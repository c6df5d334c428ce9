#pragma once
// On a level list panel: marks the open levels and the level to play each
// time the panel shows.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include "game/Layer.h"

namespace game {

class LevelSelection;

class ForLevelsUnlock : public Behaviour {
public:
    Handle<LevelSelection> levelSelection;

    void OnEnable() override;
};

}  // namespace game
