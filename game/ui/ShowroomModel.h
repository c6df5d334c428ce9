#pragma once
// A vehicle for a selection screen's turntable: a copy of the vehicle's
// template with only its looks (meshes, lights, animators), so it neither
// drives, falls nor shows up on a map. It is built inside a holder object,
// which the screen shows and hides as "the model".
#include <string_view>

#include "game/Layer.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

// Fills `holder` with a display copy of the template `templateName`.
// False, with one log line naming the template and `screen`, when the
// template is missing or broken; the holder then stays empty.
bool buildShowroomModel(GameObject& holder, std::string_view templateName, std::string_view screen);

}  // namespace game
