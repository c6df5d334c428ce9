#pragma once
// Behaviours the scenes carry that have nothing to do: they are known types
// so that scene files holding them load, and they do nothing.
#include "engine/core/Component.h"
#include "game/util/ObjectList.h"

#include "game/Layer.h"

namespace game {

// Holds a list of effect objects that nothing reads.
class EffectsController : public Behaviour {
public:
    ObjectList effects;
};

class UiDetection : public Behaviour {};

class uGUITools : public Behaviour {};

class UITextTypeWriter : public Behaviour {};

}  // namespace game
