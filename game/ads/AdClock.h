#pragma once
// The game's clock for ad expiry (how long a loaded app-open ad is used):
// seconds of the current world's unscaled time plus an offset, so a test or
// a scripted run can move it hours ahead without running the frames.
#include <functional>

#include "game/Layer.h"

namespace game {

class AdClock {
public:
    // Seconds: the source when one is set, else the current world's unscaled
    // time (0 without a world) plus the offset.
    static double now();

    static void advance(double seconds);
    static void setOffset(double seconds);
    static double offset();

    // Another time source (seconds); nullptr goes back to the world's time.
    static void setSource(std::function<double()> source);

    // No offset, no source.
    static void reset();
};

}  // namespace game
