#include "game/util/DestroyThis.h"

#include "engine/core/Engine.h"
#include "engine/reflect/Reflect.h"

#include "game/Layer.h"

namespace game {

HR_REGISTER_TYPE(DestroyThis, [](auto& t) { t.op("DestroyIt", &DestroyThis::DestroyIt); });

void DestroyThis::Start() { Invoke("DestroyIt", kLifetime); }

void DestroyThis::OnCollisionEnter(const Collision&) { DestroyIt(); }

void DestroyThis::OnDestroy() { CancelInvoke(); }

void DestroyThis::DestroyIt() {
    // A second hit in the same frame finds the object already on its way out.
    if (queued_) return;
    queued_ = true;
    CancelInvoke();
    Destroy(gameObject());
}

}  // namespace game
