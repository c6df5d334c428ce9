#pragma once
// What a pilot did to play a level, for the autoplay's table: metres the
// robot walked and the vehicle drove or flew under the pilot's controls, and
// the on-screen presses it made (taps and holds, each counted once).
namespace app {

struct PlayCounter {
    double walked = 0;
    double driven = 0;
    double flown = 0;
    int presses = 0;
};

}  // namespace app
