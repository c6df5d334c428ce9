#pragma once
// Scrolls a level list so that the level to play is in view when the screen
// opens: the City list by "CurrentLevel", the others by "CurrentLevel2"
// (levels 4 to 7: 185 units to the left, 8 and 9: 1000). The arrows beside
// the lists scroll them by hand, within the row's ends.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}  // namespace engine
#include "game/Layer.h"

namespace game {

class LevelsScrollPosition : public Behaviour {
public:
    Handle<GameObject> content;   // the City list's row
    std::vector<Handle<GameObject>> content2;  // the other lists' rows
    float scrollStep = 500.0f;    // one arrow tap
    float scrollRange = 1000.0f;  // how far a row can go left of where it starts

    void Start() override;
    void ScrollLeft();   // shows levels further left
    void ScrollRight();  // shows levels further right

private:
    void scroll(float dx);
    std::vector<std::pair<Handle<GameObject>, float>> starts_;  // every row and where it started
};

}  // namespace game
