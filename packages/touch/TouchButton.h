#pragma once
// A held on-screen button for the game's actions (pump, spray, accelerate):
// it is held while a pointer presses it, and calls its press and release
// bindings. Each binding can be switched off on its own (the rescue code
// makes the buttons inert at the end of some levels); an optional key holds
// it too.
#include "engine/core/Component.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UIBinding.h"

#include <string>
#include <vector>

#include "packages/Layer.h"

namespace packages {

class TouchButton : public Behaviour, public PointerHandler {
public:
    std::vector<UIBinding> onPress;
    std::vector<UIBinding> onRelease;
    std::string key;  // "Space", "E", ... or empty

    bool held() const { return pointers_ > 0 || keyHeld_; }
    bool pressBindingEnabled() const { return pressEnabled_; }
    bool releaseBindingEnabled() const { return releaseEnabled_; }
    void setPressBindingEnabled(bool on) { pressEnabled_ = on; }
    void setReleaseBindingEnabled(bool on) { releaseEnabled_ = on; }
    void EnablePress() { pressEnabled_ = true; }
    void DisablePress() { pressEnabled_ = false; }
    void EnableRelease() { releaseEnabled_ = true; }
    void DisableRelease() { releaseEnabled_ = false; }

    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    void OnDisable() override;
    void Update() override;

private:
    void pressed();
    void released();
    int pointers_ = 0;
    bool keyHeld_ = false;
    bool pressEnabled_ = true;
    bool releaseEnabled_ = true;
};

}  // namespace packages
