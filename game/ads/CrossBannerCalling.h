#pragma once
// A link button: opens the address it is bound with. An argument without
// "://" names a setting (links.*) that holds the address.
#include <string>

#include "engine/core/Component.h"

#include "game/Layer.h"

namespace game {

class CrossBannerCalling : public Behaviour {
public:
    void GotoLink(const std::string& url);
};

}  // namespace game
