#pragma once
// One level's player for the autoplay: the session loads the level and asks
// its pilot, once before every frame, to look at the screen and act with
// what a player has (pointer presses through the UI, the stick, the keys).
// The rescue levels have RescuePilot; other modes add theirs (PilotFactory).
#include <optional>
#include <string>
#include <vector>

#include "app/autoplay/PlayCounter.h"

namespace app {

class Pilot {
public:
    virtual ~Pilot() = default;

    virtual void beforeFrame() = 0;
    // The level is over (completed or not): let go of every key and pointer.
    virtual void levelOver(bool completed) = 0;

    // What it is doing or waiting for, for the line of a level that stopped.
    virtual const std::string& activity() const = 0;
    // Changes whenever the level moves on; a mark that stays means stuck.
    virtual std::string progressMark() const = 0;
    // Things worth knowing beside the result, each said once.
    virtual const std::vector<std::string>& notes() const = 0;
    virtual const PlayCounter& counter() const = 0;
    // Set once the pilot knows a player could not go on (a zone it cannot
    // reach, a button it cannot press), saying which and where.
    virtual const std::optional<std::string>& failure() const = 0;

    // The step the level has come to, for a level without the rescue
    // controller's step counter (a stunt course: route points passed).
    virtual std::optional<int> step() const { return std::nullopt; }
    // Whether the level is played under the rescue controller, which must
    // have started by the session's start limit.
    virtual bool needsRescueController() const { return true; }
    // Scaled seconds of the level's opening scene up to its instruction
    // panel, when it played out (not skipped).
    virtual std::optional<double> sceneSeconds() const { return std::nullopt; }
    // Whether the level opens with a scene that plays to an instruction
    // panel (the rescue levels); a stunt course has none to time.
    virtual bool opensWithScene() const { return true; }
};

}  // namespace app
