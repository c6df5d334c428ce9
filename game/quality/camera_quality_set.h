#pragma once
// Sets a camera's view distance from the stored quality level
// ("quality_check": 0 or 1 → far plane 200, 2 → a quarter of the far plane,
// 3 → as authored). Without a stored level it waits 13 seconds after being
// enabled and then applies level 0, so the far plane becomes 200.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Camera;
}  // namespace engine
#include "game/Layer.h"

namespace game {

class camera_quality_set : public Behaviour {
public:
    static constexpr const char* kQualityKey = "quality_check";
    static constexpr float kDelay = 13.0f;
    static constexpr float kLowFarPlane = 200.0f;

    Handle<Camera> cam;

    void Awake() override;
    void OnEnable() override;
    void qualityset();
};

}  // namespace game
