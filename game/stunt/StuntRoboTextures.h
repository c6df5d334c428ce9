#pragma once
// Dresses the robot for the stunt level: the body and head materials get
// the level's textures (as main and detail texture). The materials are
// shared, so everything drawn with them changes.
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

#include "game/Layer.h"

namespace game {

class StuntRoboTextures : public Behaviour {
public:
    MaterialPtr bodyMat;
    MaterialPtr headMat;
    std::vector<TexturePtr> bodyTextures;
    std::vector<TexturePtr> headTextures;
    std::vector<int> textureIndex;  // per level 0..9: which texture

    void Start() override;
};

}  // namespace game
