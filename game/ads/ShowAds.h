#pragma once
// A marker on screens that show ads; it has no behaviour of its own.
#include "engine/core/Component.h"

#include "game/Layer.h"

namespace game {

class ShowAds : public Behaviour {};

}  // namespace game
