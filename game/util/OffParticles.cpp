/*
 * Start activates the whole group, so objects saved inactive appear too; OffThem, registered as an
 * operation, deactivates it.
 */
#include "game/util/OffParticles.h"

#include "engine/reflect/Reflect.h"

#include "game/Layer.h"

namespace game {

HR_REGISTER_TYPE(OffParticles, [](auto& t) {
    t.field("particles", &OffParticles::particles);
    t.op("OffThem", &OffParticles::OffThem);
});

void OffParticles::Start() { setAllActive(particles, true); }

void OffParticles::OffThem() { setAllActive(particles, false); }

}  // namespace game
