#pragma once
// The walk through the front end before each autoplayed level, as a player
// goes: from the splash (PLAY on a first run), past the menu's loading cover
// (PLAY), the mode screen (the mode's card; a locked mode is opened for good
// by its rewarded unlock), the level list (the level's button; locked levels
// are opened one after another by their rewarded unlocks) and the ambulance
// screen (stepping to the ambulance, unlocking it by its rewarded ad if it
// is not owned, SELECT) into the play scene. After a level it leaves the
// result panel by HOME. Every press is a tap through the UI's hit test, so a
// covered or locked button is never pressed; full-screen ads are closed (a
// rewarded one once it has paid) before anything under them is tapped.
#include <string>

#include "app/autoplay/AutoplayTarget.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace app {

class MenuPilot {
public:
    enum class State { Walking, Arrived, Failed };

    // `limitSeconds` of unscaled time; each locked level on the way adds
    // a rewarded unlock of up to about 25 s.
    MenuPilot(engine::World& world, LevelPick pick, int ambulance, double limitSeconds);

    // One frame's look and, when due, one tap.
    State beforeFrame();
    State state() const { return state_; }
    // What it does now, or why it failed.
    const std::string& activity() const { return activity_; }

private:
    void walk();
    void onResult();
    void onSplash();
    void onMenu();
    void onModes();
    void onLevels();
    void onVehicles();
    bool closeAd();
    // Taps the object at `path` through the hit test; false (and the reason
    // in the activity) when no button there takes the tap.
    bool tap(const std::string& path, const std::string& what);
    engine::GameObject* shown(const std::string& path) const;
    engine::GameObject* boundButton(const char* operation) const;
    void waitFor(const std::string& what);
    void fail(const std::string& why);

    engine::World& world_;
    LevelPick pick_;
    int ambulance_;
    double limit_;
    double started_ = -1;
    double nextTap_ = 0;
    State state_ = State::Walking;
    bool seenFrontEnd_ = false;  // the play scene, once reached from the menus, is the arrival
    std::string activity_ = "starting";
};

}  // namespace app
