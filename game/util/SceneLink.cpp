/*
 * Exposes scene loading as an operation named Go that takes the scene as its argument.
 */
#include "game/util/SceneLink.h"

#include "engine/reflect/Reflect.h"
#include "engine/scenes/SceneManager.h"

namespace game {

HR_REGISTER_TYPE(SceneLink, [](auto& t) { t.op("Go", &SceneLink::Go); });

void SceneLink::Go(const std::string& scene) { SceneManager::LoadScene(std::string_view(scene)); }

}  // namespace game
