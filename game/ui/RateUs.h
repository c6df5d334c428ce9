#pragma once
// The menu's rating stars: the stored rating lights stars 0 to r; one to
// three stars (r below 3) are answered with thanks, four or five offer the
// visit button, which opens the rating page.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}  // namespace engine
#include "game/Layer.h"

namespace game {

class RateUs : public Behaviour {
public:
    std::vector<Handle<GameObject>> stars;  // in order
    Handle<GameObject> ThanksBtn;
    Handle<GameObject> VisitBtn;
    int rating = 0;
    std::string RateUsLink;  // used when the setting links.rate_us is empty

    void Start() override;
    void GiveRating(int r);
    void Visit();
};

}  // namespace game
