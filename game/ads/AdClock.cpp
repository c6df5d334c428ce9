/*
 * Gives ad expiry a time in seconds that can be moved without waiting. The offset and the optional
 * source are shared by the whole process, so they outlast a world until reset() clears them.
 */
#include "game/ads/AdClock.h"

#include "engine/core/World.h"

#include <utility>

#include "game/Layer.h"

namespace game {
namespace {

double gOffset = 0.0;
std::function<double()>& source() {
    static std::function<double()> s;
    return s;
}

}  // namespace

double AdClock::now() {
    // The offset is added to a set source too: source 100 with offset 3600 gives 3700.
    if (source()) return source()() + gOffset;
    const World* world = World::currentOrNull();
    return (world ? world->time().unscaledTime : 0.0) + gOffset;
}

void AdClock::advance(double seconds) { gOffset += seconds; }
void AdClock::setOffset(double seconds) { gOffset = seconds; }
double AdClock::offset() { return gOffset; }
void AdClock::setSource(std::function<double()> s) { source() = std::move(s); }

void AdClock::reset() {
    gOffset = 0.0;
    source() = nullptr;
}

}  // namespace game
