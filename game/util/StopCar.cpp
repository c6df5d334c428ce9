/*
 * Start finds the WaypointMover on the same object, and StopIt stops it or logs that there is
 * none.
 */
#include "game/util/StopCar.h"

#include "engine/anim/OnceLog.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Reflect.h"
#include "packages/waypoints/WaypointMover.h"

#include "game/Layer.h"

namespace game {

HR_REGISTER_TYPE(StopCar, [](auto& t) {
    t.field("sm", &StopCar::sm);
    t.op("StopIt", &StopCar::StopIt);
});

// The lookup replaces any value loaded into sm, so the mover must sit on this object.
void StopCar::Start() { sm = gameObject().GetComponent<WaypointMover>(); }

void StopCar::StopIt() {
    if (WaypointMover* mover = sm.get())
        mover->Stop();
    else
        logOnce("StopCar:" + gameObject().path(),
                "StopCar '" + gameObject().path() + "': no WaypointMover on the object; nothing to stop");
}

}  // namespace game
