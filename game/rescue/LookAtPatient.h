#pragma once
// Keeps its object turned to the patient of the current level: each frame it
// looks at the child "LookTarget" of the level entry's Patient.
#include "engine/core/Component.h"

#include "game/Layer.h"

namespace game {

class LookAtPatient : public Behaviour {
public:
    void Update() override;

private:
    bool warned_ = false;
};

}  // namespace game
