// The content tables read as JSON: materials, animation clips, poses,
// animator controllers, audio clip recipes and the layer names. The first
// byte picks the table, the rest is the file.
#include "FuzzInput.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/ClipTable.h"
#include "engine/anim/Pose.h"
#include "engine/audio/ClipSynth.h"
#include "engine/io/JsonText.h"
#include "engine/render/MaterialLibrary.h"
#include "game/quality/LayerNames.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::uint8_t table = data[0] % 6;
    const std::string_view text = fuzz::text(data + 1, size - 1);
    std::vector<std::string> errors;
    if (table == 0) {
        errors = engine::Materials::loadText(text, "materials.json");
        engine::Materials::reset();
    } else if (table == 5) {
        (void)game::LayerNames::fromText(text, "layers.json", errors);
    } else {
        std::string problem;
        const auto j = engine::parseJsonText(text, problem);
        if (!j) return 0;
        if (table == 1) (void)engine::ClipTable::parse(*j, "animation/clips.json", errors);
        if (table == 2) (void)engine::PoseTable::parse(*j, "animation/poses.json", errors);
        if (table == 3) (void)engine::AnimatorControllers::parse(*j, "fuzz", "animation/fuzz.json", errors);
        if (table == 4) {
            std::string error;
            const auto clip = engine::synthesizeClip(*j, "fuzz", error);
            fuzz::require(clip.has_value() || !error.empty(), "a refused recipe says why");
        }
    }
    fuzz::quietLog();
    return 0;
}
