#pragma once
// What the animals that run a path of points have in common (the chase's
// tiger and gazelle, the one that walks and dies, the tiger that runs away):
// the points, the one being run to (`count`), the navigation agent that runs
// there and the clip player. Each frame, while the agent is enabled, it
// heads for point `count`. The behaviours built on it register the four
// fields under these names (describePath), as the scene files store them.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Animation;
class Transform;
}  // namespace engine
namespace packages {
class NavAgent;
}  // namespace packages
#include "game/Layer.h"

namespace game {

class PathRunner : public Behaviour {
public:
    std::vector<Handle<Transform>> destinationPoints;
    int count = 0;
    Handle<NavAgent> nm;
    Handle<Animation> anim;

    void Update() override;

    // For the registration of a behaviour built on this one.
    template <typename T>
    static void describePath(T& t) {
        t.field("destinationPoints", &PathRunner::destinationPoints);
        t.field("count", &PathRunner::count);
        t.field("nm", &PathRunner::nm);
        t.field("anim", &PathRunner::anim);
    }

protected:
    // From the first point, with the agent and the clip player of this object.
    void startPath();
};

}  // namespace game
