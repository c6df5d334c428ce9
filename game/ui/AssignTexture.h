#pragma once
// Dresses the robot of the play scene after the chosen ambulance: the body,
// head (and cape) materials take the textures of that ambulance's index.
// Nothing changes in Mega Ramp mode.
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

#include "game/Layer.h"

namespace game {

class AssignTexture : public Behaviour {
public:
    bool cape = false;
    MaterialPtr capeMat;
    MaterialPtr bodyMat;
    MaterialPtr headMat;
    std::vector<TexturePtr> capeTextures;  // by ambulance index
    std::vector<TexturePtr> bodyTextures;
    std::vector<TexturePtr> headTextures;

    void Start() override;
};

}  // namespace game
