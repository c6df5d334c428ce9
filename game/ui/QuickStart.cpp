/*
 * Buttons send a level through one shared range check into Progress, and then a scene name to the
 * scene manager. Pick before Go, since Go looks at nothing of the choice and only loads.
 */
#include "game/ui/QuickStart.h"

#include <cctype>

#include "engine/platform/Log.h"
#include "engine/reflect/Reflect.h"
#include "engine/scenes/SceneManager.h"
#include "game/progress/Progress.h"

#include "game/Layer.h"

namespace game {

HR_REGISTER_TYPE(QuickStart, [](auto& t) {
    t.op("PickCity", &QuickStart::PickCity);
    t.op("PickJungle", &QuickStart::PickJungle);
    t.op("Go", &QuickStart::Go);
});

namespace {

void pick(GameMode mode, const char* what, int level) {
    // Tested before both stores, so a rejected level leaves the earlier mode in place as well as
    // the earlier level.
    if (level < 0 || level > Progress::kLastLevel) {
        Log::warningf("QuickStart: {} level {} is not a level (0 to {}); nothing picked", what, level,
                      Progress::kLastLevel);
        return;
    }
    Progress::setMode(mode);
    Progress::pickLevel(mode, level);
}

bool allDigits(const std::string& s) {
    if (s.empty()) return false;
    for (char c : s)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

}  // namespace

void QuickStart::PickCity(int level) { pick(GameMode::City, "City", level); }

void QuickStart::PickJungle(int level) { pick(GameMode::Jungle, "Jungle", level); }

void QuickStart::Go(const std::string& scene) {
    // One to three digits are a build index, so "12" loads scene 12; the length limit keeps
    // std::stoi within int, and "2024" is looked up as a name.
    if (allDigits(scene) && scene.size() < 4)
        SceneManager::LoadScene(std::stoi(scene));
    else
        SceneManager::LoadScene(std::string_view(scene));
}

}  // namespace engine
