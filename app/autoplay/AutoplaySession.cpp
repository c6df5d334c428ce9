/*
 * Plays a list of levels one after another, driven by one beforeFrame call ahead of each world
 * step. startLevel prepares the level at next_ and makes its pilot, play watches for an ending and
 * otherwise lets the pilot act, and finish records the result and starts a linger. Only when the
 * linger and any late picture are over does beforeFrame advance next_, so until then the last
 * result and levels[next_] are the same level. Preferences go to a scratch store for the session's
 * lifetime.
 */
#include "app/autoplay/AutoplaySession.h"

#include "app/autoplay/ButtonPresser.h"
#include "app/autoplay/LevelMoments.h"
#include "app/autoplay/MenuPilot.h"
#include "app/autoplay/PilotFactory.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scenes/SceneManager.h"
#include "game/progress/Progress.h"
#include "game/rescue/GameManager.h"
#include "game/ui/TimerScript.h"
#include "game/ui/Ui_Handler.h"
#include "packages/adsdk/AdNetwork.h"

#include <fmt/format.h>

#include <cmath>

namespace app {

using game::GameManager;
using game::GameMode;
using engine::GameObject;
using game::Progress;

namespace {

bool shown(const engine::Handle<GameObject>& h) { return h && h->activeInHierarchy(); }

// Whether the level moves on is looked at every this many frames.
constexpr long long kMarkEveryFrames = 15;

}  // namespace

// Measures the street grid from the road objects by name, or gives nothing when they are missing
// or too close together. With RoadX0 at z = 0, RoadX1 at z = 40 and names running to RoadX10,
// block is 40 and blocks is 10. The count stops at the first gap in the numbering.
std::optional<RoadGrid> cityGridOf(engine::World& world) {
    GameObject* first = world.findIncludingInactive("RoadX0");
    GameObject* second = world.findIncludingInactive("RoadX1");
    GameObject* across = world.findIncludingInactive("RoadZ0");
    if (!first || !second || !across) return std::nullopt;
    RoadGrid grid;
    grid.block = std::abs(second->transform().position().z - first->transform().position().z);
    if (grid.block < 1.0f) return std::nullopt;
    int lines = 0;
    while (world.findIncludingInactive("RoadX" + std::to_string(lines))) ++lines;
    grid.blocks = lines - 1;
    if (grid.blocks < 1) return std::nullopt;
    grid.road = first->transform().lossyScale().z;
    // The centre is reckoned from the first line of each direction towards larger x and z.
    grid.centre = {across->transform().position().x + grid.half(), first->transform().position().z + grid.half()};
    return grid;
}

AutoplaySession::AutoplaySession(engine::World& world, Config config)
    : world_(world), config_(std::move(config)), started_(std::chrono::steady_clock::now()) {
    // The player's store is remembered before the switch, so preferences must already be in use
    // when a session is made. The run makes the session before loading its first scene, which
    // therefore reads the scratch store.
    players_ = &engine::PlayerPrefs::store();
    engine::PlayerPrefs::use(&scratch_);
    if (config_.levels.empty()) state_ = State::Finished;
}

AutoplaySession::~AutoplaySession() {
    // The pilot goes while the scratch store is still in use. The session must end before the
    // store behind players_ does; GameRun ensures this by declaring services_ ahead of autoplay_.
    pilot_.reset();
    engine::PlayerPrefs::use(players_);
}

bool AutoplaySession::allPassed() const {
    // A run stopped early has fewer results than levels and so has not passed, even if each
    // finished level did.
    if (results_.size() != config_.levels.size()) return false;
    for (const LevelResult& r : results_)
        if (!r.passed()) return false;
    return true;
}

std::string AutoplaySession::report() const {
    // A copy, so the row for an unfinished level can be added without touching results_.
    std::vector<LevelResult> rows = results_;
    if (playing_ && next_ < config_.levels.size()) {
        // The run ended with this level under way.
        LevelResult r;
        r.level = config_.levels[next_];
        r.completed = false;
        r.gameSeconds = world_.time().time - levelStartScaled_;
        if (GameManager* gm = GameManager::instance.get()) r.steps = gm->WorkingCount;
        r.outcome = fmt::format("not finished: the run ended at step {} ({})", r.steps,
                                pilot_ ? pilot_->activity() : std::string("loading"));
        if (pilot_) r.played = pilot_->counter();
        rows.push_back(r);
    }
    RunTotals totals;
    for (const LevelResult& r : rows) totals.gameSeconds += r.gameSeconds;
    totals.wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
    return formatResults(rows, totals);
}

AutoplaySession::State AutoplaySession::beforeFrame() {
    if (state_ == State::Finished) return state_;
    // Zero or more means a level has just finished; -1 means none is lingering.
    if (lingerUntil_ >= 0) {
        if (moments_ && pictureAfterLevel()) return state_;
        if (world_.time().unscaledTime < lingerUntil_) return state_;
        lingerUntil_ = -1;
        if (++next_ >= config_.levels.size()) {
            state_ = State::Finished;
            return state_;
        }
    }
    // A level that starts is also played in this same frame. One that fails to start, or is still
    // in the menus, leaves playing_ false and skips play.
    if (!playing_) startLevel();
    if (playing_) play();
    return state_;
}

// The moments not seen, each in a note beside the level's result.
void AutoplaySession::notePictures(LevelResult& r) {
    for (const std::string& moment : moments_->missing())
        r.notes.push_back("no picture of the " + moment + ": the moment was not seen");
    moments_.reset();
}

// After a completed level: the test ad over the completion panel closed by
// its Close, as a player would, and the panel's picture taken. True while
// it is still to come (for a while past the linger).
bool AutoplaySession::pictureAfterLevel() {
    constexpr double kLongestWait = 10.0;  // seconds past the linger
    const double now = world_.time().unscaledTime;
    if (const auto ad = world_.system<packages::AdNetwork>().showing()) {
        // After a press that worked, the next waits a quarter of a second: one at 12.00 holds off
        // until 12.25. None is made while a close is pending.
        if (!ad->closePending && now >= nextAdClose_ && pressAdClose(world_)) nextAdClose_ = now + 0.25;
    } else {
        const std::vector<std::string> seen = moments_->look();
        for (const std::string& moment : seen) config_.onMoment(results_.back().level, moment);
        if (!seen.empty()) return true;  // drawn and taken on the next frame
    }
    // With a linger ending at 102 s the wait for pictures gives up at 112 s. The result is already
    // stored by then, so the notes are added to it in place.
    if (!moments_->seenAll() && now < lingerUntil_ + kLongestWait) return true;
    notePictures(results_.back());
    return false;
}

void AutoplaySession::startLevel() {
    const LevelPick& pick = config_.levels[next_];
    // A vehicle of the garage for variety (each ambulance, or stunt car, in turn).
    const bool stunt = pick.mode == GameMode::MegaRamp;
    // The remainder wraps the level index round the garage: with five vehicles, index 7 would take
    // vehicle 2.
    const int ambulance = pick.index % (stunt ? Progress::kStuntCarCount : Progress::kAmbulanceCount);
    if (config_.throughMenus && !walkMenus(pick, ambulance)) return;
    if (!config_.throughMenus) {
        // The level screen's pick, each ambulance owned in the scratch store.
        Progress::setMode(pick.mode);
        Progress::pickLevel(pick.mode, pick.index);
        if (stunt) {
            Progress::setStuntCarOwned(ambulance);
            Progress::chooseStuntCar(ambulance);
        } else {
            Progress::setAmbulanceOwned(ambulance);
            Progress::chooseAmbulance(ambulance);
        }
    }
    // Read after the vehicle is granted and before play, so that the reward check in finish sees
    // only what the level changed.
    before_ = ModeProgress::read(pick.mode);

    engine::Time::setTimeScale(1.0f);  // leaving a level sets it back
    // Two clocks are kept: the scaled one for the game time reported, the unscaled one for the
    // limits, which must keep counting when the game slows its time.
    levelStartScaled_ = world_.time().time;
    levelStartUnscaled_ = world_.time().unscaledTime;
    engine::Log::infof("autoplay: {}", pick.label());
    engine::LoadReport loaded;
    loaded.ok = true;  // through the menus the level is loaded by the vehicle screen's SELECT
    if (!config_.throughMenus) loaded = engine::SceneManager::loadNow(kPlayScene);
    if (!loaded.ok) {
        playing_ = true;  // so finish() records it
        finish(false, "stopped: the play scene cannot start: " +
                          (loaded.faults.empty() ? std::string("unknown fault") : loaded.faults.front()));
        return;
    }
    // A grid in the config wins. Otherwise it is measured now, because the roads can be found only
    // once the level is loaded.
    pilot_ = makePilot(world_, pick, config_.grid ? config_.grid : cityGridOf(world_));
    if (!pilot_) {
        finish(false, "stopped: the autoplay has no pilot for " + pick.label());
        return;
    }
    // Made only when there is a callback, so code that finds moments_ set may call onMoment
    // without testing it.
    if (config_.onMoment) moments_ = std::make_unique<LevelMoments>(world_, pick);
    // An empty mark makes the pilot's first non-empty one count as progress.
    lastMark_.clear();
    lastChange_ = levelStartUnscaled_;
    playing_ = true;
}

// The walk through the menus to the level; true once the play scene is up.
bool AutoplaySession::walkMenus(const LevelPick& pick, int ambulance) {
    // The menu pilot is kept from frame to frame until it arrives or fails; each level walked to
    // gets its own.
    if (!menus_) {
        menus_ = std::make_unique<MenuPilot>(world_, pick, ambulance, 120.0 + 40.0 * pick.index);
        if (next_ == 0) engine::SceneManager::loadNow(0);  // a first launch, from the splash
    }
    const MenuPilot::State state = menus_->beforeFrame();
    if (state == MenuPilot::State::Walking) return false;
    // Copied before the reset destroys the pilot it comes from.
    const std::string why = menus_->activity();
    menus_.reset();
    if (state == MenuPilot::State::Failed) {
        playing_ = true;  // so finish() records it
        finish(false, "stopped in the menus: " + why);
        return false;
    }
    return true;
}

// The endings are tested in a fixed order and the first one wins: completion, the failure panel,
// the pilot's own failure, then the time limits and the stall. The pilot acts only if none
// applies. Needs pilot_ to be set, which startLevel ensures before it sets playing_.
void AutoplaySession::play() {
    const double now = world_.time().unscaledTime;
    const double elapsed = now - levelStartUnscaled_;
    GameManager* gm = GameManager::instance.get();
    game::Ui_Handler* ui = game::Ui_Handler::instance.get();
    const int step = gm ? gm->WorkingCount : pilot_->step().value_or(0);
    // Looked at before the endings, so a moment that arrives together with the completion panel is
    // noted before finish asks what is missing.
    if (moments_)
        for (const std::string& moment : moments_->look()) config_.onMoment(config_.levels[next_], moment);

    if (ui && shown(ui->Complete_Pannel)) {
        finish(true, "completed");
        return;
    }
    if (ui && shown(ui->Fail_Pannel)) {
        auto* timer = world_.findObjectOfType<game::TimerScript>(true);
        const std::string why = timer && timer->timeCount <= 0.0f ? "the countdown ran out" : "the failure panel showed";
        finish(false, fmt::format("failed at step {}: {} ({})", step, why, pilot_->activity()));
        return;
    }
    if (const auto& failure = pilot_->failure()) {
        finish(false, fmt::format("failed at step {}: {}", step, *failure));
        return;
    }
    // Applies only to pilots that depend on the controller; others may run without one up to the
    // level limit.
    if (!gm && pilot_->needsRescueController() && elapsed > config_.startLimit) {
        finish(false, "stopped at step 0: the rescue controller did not start (no GameManager.instance)");
        return;
    }
    if (elapsed > config_.levelLimit) {
        finish(false, fmt::format("stopped at step {} after {:.0f} s: {}", step, elapsed, pilot_->activity()));
        return;
    }
    // Whether the level moves on, looked at a few times a second.
    if (world_.time().frameCount % kMarkEveryFrames == 0) {
        // At 60 frames a second this compares marks every 0.25 s. The stall clock restarts when
        // the mark changes, so a level is stuck only if the same mark outlasts stallLimit.
        const std::string mark = pilot_->progressMark();
        if (mark != lastMark_) {
            lastMark_ = mark;
            lastChange_ = now;
        } else if (now - lastChange_ > config_.stallLimit) {
            finish(false, fmt::format("stuck at step {}: {}", step, pilot_->activity()));
            return;
        }
    }
    pilot_->beforeFrame();
    // What the pilot does, on the log as it changes (a gauge's filling aside).
    const std::string& doing = pilot_->activity();
    // Text such as "filling (40%)" is cut to "filling", so a changing figure does not write a line
    // each time. Without " (" the find gives npos and the whole text is kept.
    const std::string what = doing.substr(0, doing.find(" ("));
    if (what != lastActivity_) {
        lastActivity_ = what;
        engine::Log::infof("autoplay: {}: step {}: {}", config_.levels[next_].label(), step, what);
    }
}

// Also called for levels that never got going, so pilot_ may be null here. It leaves next_ alone;
// beforeFrame moves on later.
void AutoplaySession::finish(bool completed, const std::string& outcome) {
    const LevelPick& pick = config_.levels[next_];
    LevelResult r;
    r.level = pick;
    r.completed = completed;
    r.outcome = outcome;
    r.gameSeconds = world_.time().time - levelStartScaled_;
    if (GameManager* gm = GameManager::instance.get()) r.steps = gm->WorkingCount;
    // A pilot that counts its own steps overrides WorkingCount.
    if (pilot_ && pilot_->step()) r.steps = *pilot_->step();
    // A failed level skips the reward check and keeps rewardRight at its default of true; passed()
    // is still false because completed is.
    if (completed) {
        const RewardVerdict verdict = checkReward(pick.mode, pick.index, before_, ModeProgress::read(pick.mode));
        r.rewardRight = verdict.right;
        r.reward = verdict.text;
    }
    if (pilot_) {
        // Told first, so that notes and counts are read after the pilot has dealt with the ending.
        pilot_->levelOver(completed);
        r.notes = pilot_->notes();
        r.played = pilot_->counter();
        r.sceneSeconds = pilot_->sceneSeconds().value_or(-1.0);
        r.hasScene = pilot_->opensWithScene();
    }
    // The completion panel's picture may wait for the ad over the panel.
    const bool pictureToCome = completed && moments_ && !moments_->seenAll();
    // When a picture is still to come, moments_ stays alive for pictureAfterLevel, which then adds
    // the notes. Otherwise they must go in now, before r is moved away.
    if (moments_ && !pictureToCome) notePictures(r);
    engine::Log::infof("autoplay: {}: {} after {:.1f} s, step {}{}", pick.label(), r.outcome, r.gameSeconds, r.steps,
                       r.reward.empty() ? "" : "; " + r.reward);
    results_.push_back(std::move(r));
    pilot_.reset();
    playing_ = false;
    // This hands control back to the linger branch of beforeFrame. Completed at 95 s with a linger
    // of 2, the next level waits until 97 s; after a failure there is no linger.
    lingerUntil_ = world_.time().unscaledTime + (completed ? config_.linger : 0.0);
}

}  // namespace app
