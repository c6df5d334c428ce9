/*
 * Enabling schedules Offf by name after time seconds; disabling, which Offf itself brings about,
 * cancels whatever is still pending.
 */
#include "game/util/OffThis.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/Reflect.h"

#include "game/Layer.h"

namespace game {

HR_REGISTER_TYPE(OffThis, [](auto& t) {
    t.field("time", &OffThis::time);
    t.op("Offf", &OffThis::Offf);
});

void OffThis::OnEnable() { Invoke("Offf", time); }

void OffThis::OnDisable() { CancelInvoke(); }

void OffThis::Offf() { gameObject().SetActive(false); }

}  // namespace game
