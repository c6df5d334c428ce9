#pragma once
// A cross-promotion banner: its pictures take turns every 3 seconds, and a
// tap opens the address of the picture on show. The addresses are the
// authored ones unless the settings links.cross_promo.0, .1, ... name others.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Texture.h"

namespace engine {
class Image;
}  // namespace engine
#include "game/Layer.h"

namespace game {

class SwapBannerImages : public Behaviour {
public:
    Handle<Image> sourceImg;
    std::vector<TexturePtr> swapImges;
    std::vector<std::string> urls;  // one per picture
    int count = 0;                  // the next picture
    int urlCount = 0;               // the picture on show

    void OnEnable() override;
    void OnDisable() override;
    void GotoLink();

private:
    Coroutine rotation();
};

}  // namespace game
