#pragma once
// A feedback widget: tapping star n lights the first n stars; four or five
// send the player to the store page and close the widget, fewer show OK.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine
#include "game/Layer.h"

namespace game {

class feedback : public Behaviour {
public:
    std::vector<Handle<Image>> stars;
    Handle<GameObject> ok;

    void OnEnable() override;
    void starfeedback(int starindex);
    void Submitted();

private:
    void allStarsOff();
};

}  // namespace game
