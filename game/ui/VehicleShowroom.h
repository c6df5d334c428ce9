#pragma once
// What the ambulance screen (Cars_Selection) and the stunt car screen
// (Stunts_CarSelection) share: the models one at a time on the turntable,
// stepping through them, prices, buying, the showcase on entry, selecting
// with its loading pause, and the rewarded unlock and coin doubling. The
// two screens differ in their models and keys, where the rewarded unlock
// panel is, and a few steps named in their own files.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
#include "game/Layer.h"

namespace game {

class VehicleShowroom : public Behaviour {
public:
    std::vector<Handle<GameObject>> Cars_Model;  // model holders by vehicle index
    std::vector<std::string> modelTemplates;     // the vehicle template each holder shows
    std::vector<int> prices;
    int c_no = 0;   // model shown
    int count = 0;  // the showcase's step
    Handle<GameObject> CarsBuy;
    Handle<GameObject> Selectbtn;
    Handle<GameObject> LockImage;
    Handle<GameObject> rewardedButton;
    Handle<GameObject> LowCashText;
    Handle<Text> cash;
    Handle<Text> CashRequired;
    Handle<GameObject> Loading;
    Handle<GameObject> _Canvas;

    void Awake() override;

    void NextModleBtn();
    void PreviousModleBtn();
    void CarCheck();
    void buy_Cars();
    void textoff();
    void Cars_Selected();
    void LoadScene();

protected:
    // ---- what differs
    virtual const char* screenName() const = 0;
    virtual bool owned(int index) const = 0;  // vehicle 0 always
    virtual void setOwned(int index) = 0;     // vehicles 1 and up
    virtual void choose(int index) = 0;
    virtual void loadPlayScene() = 0;

    int modelCount() const { return static_cast<int>(Cars_Model.size()); }
    int price(int index) const;
    void showModel(int index, bool on) const;
    void hideAllModels() const;
    void showCash() const;  // "$ " and the balance
    void startShowcase();
    void unlockShown();     // a reward's unlock of the model shown now

private:
    Coroutine AnimationCarModelsOnstart();
};

}  // namespace game
