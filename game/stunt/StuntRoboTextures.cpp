/*
 * Chooses the robot's look in two steps: the Mega Ramp level picks a number from textureIndex, and
 * that number picks the texture in both the body and the head list. With textureIndex[3] equal to
 * 1, level 3 uses bodyTextures[1] and headTextures[1].
 */
#include "game/stunt/StuntRoboTextures.h"

#include "engine/platform/Log.h"
#include "engine/reflect/Reflect.h"
#include "game/progress/Progress.h"

#include "game/Layer.h"

namespace game {

HR_REGISTER_TYPE(StuntRoboTextures, [](auto& t) {
    t.field("bodyMat", &StuntRoboTextures::bodyMat);
    t.field("headMat", &StuntRoboTextures::headMat);
    t.field("bodyTextures", &StuntRoboTextures::bodyTextures);
    t.field("headTextures", &StuntRoboTextures::headTextures);
    t.field("textureIndex", &StuntRoboTextures::textureIndex);
});

namespace {
constexpr const char* kDetail = "_DetailAlbedoMap";

void dress(const MaterialPtr& material, const std::vector<TexturePtr>& textures, int t, const char* what) {
    // An unset material is passed over without a log line, and the other one is still dressed.
    if (!material) return;
    material->EnableKeyword(kDetail);
    if (t < 0 || t >= static_cast<int>(textures.size())) {
        Log::warningf("StuntRoboTextures: {} has no texture {} (the list has {}); the robot keeps its look", what, t,
                      textures.size());
        return;
    }
    const TexturePtr& texture = textures[static_cast<std::size_t>(t)];
    material->setMainTexture(texture);
    material->SetTexture(kDetail, texture);
}
}  // namespace

void StuntRoboTextures::Start() {
    const int level = Progress::currentLevel(GameMode::MegaRamp);
    if (level >= static_cast<int>(textureIndex.size())) {
        Log::warningf("StuntRoboTextures: no texture index for level {} (textureIndex has {}); the robot keeps its look",
                      level, textureIndex.size());
        return;
    }
    const int t = textureIndex[static_cast<std::size_t>(level)];
    // Each list is checked for itself, so a head list too short for `t` still lets the body be
    // dressed.
    dress(bodyMat, bodyTextures, t, "bodyTextures");
    dress(headMat, headTextures, t, "headTextures");
}

}  // namespace game
