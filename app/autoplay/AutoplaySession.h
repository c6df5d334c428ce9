#pragma once
// The autoplay of rescue levels: for each level it stores the mode and the
// level as the level screen would (in a scratch preferences store, never the
// player's), loads the play scene and lets the pilot play until the
// completion panel shows, the failure panel shows, nothing moves on for too
// long, the pilot finds it cannot go on (a zone it cannot reach, a button it
// cannot press) or the level's game-time limit runs out. It then checks the pay and
// the unlock the progress rules promise and goes on to the next level.
//
// The game's loop calls beforeFrame() before every frame, like a scripted
// session's.
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/autoplay/AutoplayReport.h"
#include "app/autoplay/AutoplayTarget.h"
#include "app/autoplay/RewardCheck.h"
#include "app/autoplay/RoadGrid.h"
#include "engine/prefs/PrefsStore.h"

namespace engine {
class World;
}  // namespace engine

namespace app {

class LevelMoments;
class MenuPilot;
class Pilot;

class AutoplaySession {
public:
    static constexpr int kPlayScene = 4;

    struct Config {
        std::vector<LevelPick> levels;
        // The city's road grid; when unset it is taken from the play scene.
        std::optional<RoadGrid> grid;
        double levelLimit = 900.0;  // seconds of game time a level may take
        double stallLimit = 120.0;  // seconds with nothing moving on
        double startLimit = 10.0;   // seconds for the rescue controller to start
        double linger = 0.0;        // seconds the completion panel stays up
        // Reach each level through the menus from the splash (MenuPilot), as
        // a player does, rather than by storing the pick and loading the level.
        bool throughMenus = true;
        // Told each moment of a level worth a picture as it comes (LevelMoments).
        std::function<void(const LevelPick&, const std::string& moment)> onMoment;
    };

    // Switches the game to the scratch store until destroyed.
    AutoplaySession(engine::World& world, Config config);
    ~AutoplaySession();
    AutoplaySession(const AutoplaySession&) = delete;
    AutoplaySession& operator=(const AutoplaySession&) = delete;

    enum class State { Running, Finished };
    State beforeFrame();
    State state() const { return state_; }

    const std::vector<LevelResult>& results() const { return results_; }
    bool allPassed() const;
    std::string report() const;
    engine::PrefsStore& prefs() { return scratch_; }

private:
    void startLevel();
    bool walkMenus(const LevelPick& pick, int ambulance);
    void play();
    void finish(bool completed, const std::string& outcome);
    bool pictureAfterLevel();
    void notePictures(LevelResult& r);

    engine::World& world_;
    Config config_;
    engine::PrefsStore scratch_;
    engine::PrefsStore* players_ = nullptr;
    std::chrono::steady_clock::time_point started_;

    State state_ = State::Running;
    std::size_t next_ = 0;  // index into config_.levels of the level being played
    bool playing_ = false;
    double lingerUntil_ = -1;
    std::unique_ptr<Pilot> pilot_;
    std::unique_ptr<MenuPilot> menus_;  // on the way to the level through the menus
    std::unique_ptr<LevelMoments> moments_;  // when the moments are asked for
    double nextAdClose_ = 0;
    double levelStartScaled_ = 0;
    double levelStartUnscaled_ = 0;
    std::string lastMark_;
    std::string lastActivity_;
    double lastChange_ = 0;
    ModeProgress before_;  // the progress before the level, for the pay and unlock check
    std::vector<LevelResult> results_;
};

// The city's road grid of the loaded play scene: the CityBackdrop copy's
// position is its middle (the layout's sizes are fixed by its generator).
[[nodiscard]] std::optional<RoadGrid> cityGridOf(engine::World& world);

}  // namespace app
