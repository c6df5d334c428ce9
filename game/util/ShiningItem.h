#pragma once
// A shine that sweeps across a UI image (the menu's play button) over and
// over: the image's shine material gets its band width "_Width", then its
// band position "_TimeController" runs from Min to Max over shiningTime
// seconds; a tenth of a second later the band is hidden ("_Width" 0) and the
// sweep starts again. It runs while the behaviour is enabled.
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Handle.h"

namespace engine {
class Image;
}  // namespace engine
#include "game/Layer.h"

namespace game {

class ShiningItem : public Behaviour {
public:
    static constexpr float kPause = 0.1f;

    float shiningTime = 1.0f;
    float width = 0.2f;
    float Min = 0.0f;
    float Max = 0.0f;
    Handle<Image> sr;

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    // The band position for `elapsed` seconds into a sweep.
    float bandAt(float elapsed) const;

private:
    void restart();
    void stop();
    Coroutine shine();
    CoroutineId running_ = 0;
};

}  // namespace game
