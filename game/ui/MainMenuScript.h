#pragma once
// A five-star rating widget: star i lights filled stars 0 to i; more than
// three stars offer the submit button, fewer a thank-you line.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}  // namespace engine
#include "game/Layer.h"

namespace game {

class MainMenuScript : public Behaviour {
public:
    std::vector<Handle<GameObject>> EmptyStars;
    std::vector<Handle<GameObject>> FilledStars;
    Handle<GameObject> submitButton;
    Handle<GameObject> ThanksText;

    void ActivateStars(int i);
    void OnReset();
};

}  // namespace game
