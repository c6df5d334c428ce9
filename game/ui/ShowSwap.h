#pragma once
// A picture that swaps between two sprites every half second while it is
// enabled, starting over from the first wait on every enable.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Texture.h"

namespace engine {
class Image;
}  // namespace engine
#include "game/Layer.h"

namespace game {

class ShowSwap : public Behaviour {
public:
    Handle<Image> img;
    std::vector<TexturePtr> sprites;  // two

    void OnEnable() override;
    void OnDisable() override;

private:
    Coroutine swap();
};

}  // namespace game
