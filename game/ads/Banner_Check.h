#pragma once
// Hides the listed objects (the screen's banners) while its panel is shown,
// and shows them again when the panel goes.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}  // namespace engine
#include "game/Layer.h"

namespace game {

class Banner_Check : public Behaviour {
public:
    std::vector<Handle<GameObject>> banners;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

}  // namespace game
