#pragma once
// A background that changes picture every 5 seconds, round the list.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Texture.h"

namespace engine {
class Image;
}  // namespace engine
#include "game/Layer.h"

namespace game {

class ChangeBg : public Behaviour {
public:
    Handle<Image> sourceImg;
    std::vector<TexturePtr> bg;
    int count = 0;

    void Start() override;

private:
    Coroutine cycle();
};

}  // namespace game
