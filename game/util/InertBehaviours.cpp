/*
 * Registers behaviours without logic of their own; only EffectsController has a field to fill from
 * scene data.
 */
#include "game/util/InertBehaviours.h"

#include "engine/reflect/Reflect.h"

#include "game/Layer.h"

namespace game {

HR_REGISTER_TYPE(EffectsController, [](auto& t) { t.field("effects", &EffectsController::effects); });
HR_REGISTER_TYPE(UiDetection, [](auto&) {});
HR_REGISTER_TYPE(uGUITools, [](auto&) {});
HR_REGISTER_TYPE(UITextTypeWriter, [](auto&) {});

}  // namespace game
