#pragma once
// A short-lived thing (debris, a thrown object): destroys its own object
// 4 seconds after its first frame, or at once when it hits anything.
#include "engine/core/Component.h"

#include "game/Layer.h"

namespace game {

class DestroyThis : public Behaviour {
public:
    static constexpr float kLifetime = 4.0f;

    void Start() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnDestroy() override;
    void DestroyIt();

private:
    bool queued_ = false;
};

}  // namespace game
