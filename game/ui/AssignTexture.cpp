/*
 * Reads the chosen ambulance's index once at start and uses it for the cape, body and head lists
 * alike, so the three must keep the same ambulance order.
 */
#include "game/ui/AssignTexture.h"

#include "engine/platform/Log.h"
#include "engine/reflect/Reflect.h"
#include "game/progress/Progress.h"

#include "game/Layer.h"

namespace game {

HR_REGISTER_TYPE(AssignTexture, [](auto& t) {
    t.field("cape", &AssignTexture::cape);
    t.field("capeMat", &AssignTexture::capeMat);
    t.field("bodyMat", &AssignTexture::bodyMat);
    t.field("headMat", &AssignTexture::headMat);
    t.field("capeTextures", &AssignTexture::capeTextures);
    t.field("bodyTextures", &AssignTexture::bodyTextures);
    t.field("headTextures", &AssignTexture::headTextures);
});

namespace {

// Sets the material's main texture and the texture of `keyword` to the
// list's entry for the ambulance; a short list or a missing material says so.
void dress(const MaterialPtr& material, std::string_view keyword, const std::vector<TexturePtr>& textures,
           int index, std::string_view field) {
    if (!material) {
        Log::warningf("AssignTexture: {} is not set; its textures stay", field);
        return;
    }
    // Both checks come before the first change, so a short list leaves the material wholly as it
    // was.
    if (index < 0 || index >= static_cast<int>(textures.size())) {
        Log::warningf("AssignTexture: no texture {} for ambulance {} ({} given)", field, index, textures.size());
        return;
    }
    const TexturePtr& texture = textures[static_cast<std::size_t>(index)];
    material->EnableKeyword(keyword);
    material->setMainTexture(texture);
    material->SetTexture(keyword, texture);
}

}  // namespace

void AssignTexture::Start() {
    // In Mega Ramp mode StuntRoboTextures picks the robot's textures by level; carrying on here
    // could overwrite them where the materials are the same.
    if (Progress::mode() == GameMode::MegaRamp) return;
    const int v = Progress::chosenAmbulance();
    // Skipping the cape when the flag is off also keeps dress() from warning about an unset
    // capeMat.
    if (cape) dress(capeMat, "_EmissionMap", capeTextures, v, "capeTextures");
    dress(bodyMat, "_DetailAlbedoMap", bodyTextures, v, "bodyTextures");
    dress(headMat, "_DetailAlbedoMap", headTextures, v, "headTextures");
}

}  // namespace game
