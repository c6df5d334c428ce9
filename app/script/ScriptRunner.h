#pragma once
// Runs a scripted session against a world, one frame at a time: before each
// frame it carries out lines until one has to wait (frames, wait, until,
// hold, drag, key, screenshot).
//
// Every command is a row of one table: its arguments (checked when the
// script is read, numbers within their ranges) and its handler.
#include "app/script/ScriptCommand.h"
#include "app/script/ScriptHooks.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class World;
class GameObject;
}  // namespace engine

namespace app {

class ButtonPresser;

class ScriptRunner {
public:
    enum class State { Running, Passed, Failed };
    enum class Step { Done, Wait, Fail };
    using Handler = Step (ScriptRunner::*)(const ScriptCommand&);
    struct Command {
        std::vector<ScriptArg> required;
        std::vector<ScriptArg> optional;
        Handler run = nullptr;
    };
    // The commands a script may use, by name.
    static const std::map<std::string, Command, std::less<>>& commands();

    ScriptRunner(std::vector<ScriptCommand> commands, std::string file, engine::World& world, ScriptHooks hooks);
    // Lets go of every pointer and key the session still holds.
    ~ScriptRunner();
    ScriptRunner(const ScriptRunner&) = delete;
    ScriptRunner& operator=(const ScriptRunner&) = delete;

    // Call before every frame; Running means: step a frame and call again.
    State beforeFrame();
    State state() const { return state_; }
    // "FILE:LINE: COMMAND: expected ..., got ..." once failed.
    const std::string& failure() const { return failure_; }
    int passed() const { return passed_; }
    std::vector<std::string>& notes() { return notes_; }

private:
    Step fail(const std::string& message);
    // The line waits: `check` is asked before every frame until it is done.
    Step waitUntil(std::function<Step()> check);
    engine::GameObject* object(const std::string& path);
    // The session's pointer holding `control`, if one does.
    ButtonPresser* holderOf(const engine::GameObject& control) const;
    ButtonPresser& presserFor(engine::GameObject& control);
    // A pointer put down on `control` and kept there; null, with the line
    // failed, when one holds it already or a pointer cannot press it.
    ButtonPresser* holdDown(engine::GameObject& control);
    // Lets go of a pointer the session holds and forgets it.
    void letGo(const ButtonPresser* presser);
    void releaseAll();

    // Waiting and time.
    Step frames(const ScriptCommand& c);
    Step wait(const ScriptCommand& c);
    Step waitScaled(const ScriptCommand& c);
    Step until(const ScriptCommand& c);
    bool conditionHolds(const ScriptCommand& c, std::string& got);
    Step advanceClock(const ScriptCommand& c);
    // Preferences, scenes, the services.
    Step prefsClear(const ScriptCommand& c);
    Step pref(const ScriptCommand& c);
    Step prefFloat(const ScriptCommand& c);
    Step prefText(const ScriptCommand& c);
    Step load(const ScriptCommand& c);
    Step network(const ScriptCommand& c);
    Step ads(const ScriptCommand& c);
    Step adClose(const ScriptCommand& c);
    Step screenshot(const ScriptCommand& c);
    // What a player does (ScriptInput.cpp).
    Step click(const ScriptCommand& c);
    Step press(const ScriptCommand& c);
    Step release(const ScriptCommand& c);
    Step hold(const ScriptCommand& c);
    Step drag(const ScriptCommand& c);
    Step key(const ScriptCommand& c);
    // Set-ups a level's content does not offer.
    Step call(const ScriptCommand& c);
    Step move(const ScriptCommand& c);
    Step activate(const ScriptCommand& c);
    Step deactivate(const ScriptCommand& c);
    Step setField(const ScriptCommand& c);
    // Checks (ScriptChecks.cpp).
    Step expectActive(const ScriptCommand& c);
    Step expectInactive(const ScriptCommand& c);
    Step expectExists(const ScriptCommand& c);
    Step expectMissing(const ScriptCommand& c);
    Step expectCount(const ScriptCommand& c);
    Step expectPref(const ScriptCommand& c);
    Step expectNoPref(const ScriptCommand& c);
    Step expectEvent(const ScriptCommand& c);
    Step expectNoEvent(const ScriptCommand& c);
    Step expectEventCount(const ScriptCommand& c);
    Step expectLog(const ScriptCommand& c);
    Step expectNoLog(const ScriptCommand& c);
    Step expectText(const ScriptCommand& c);
    Step expectField(const ScriptCommand& c);
    Step expectStatic(const ScriptCommand& c);
    Step expectScene(const ScriptCommand& c);
    Step expectTimescale(const ScriptCommand& c);
    Step expectScreen(const ScriptCommand& c);

    std::vector<ScriptCommand> commands_;
    std::string file_;
    engine::World& world_;
    ScriptHooks hooks_;
    std::size_t next_ = 0;
    State state_ = State::Running;
    std::string failure_;
    std::string pendingError_;
    int passed_ = 0;
    std::vector<std::string> notes_;

    // The check of the line that waits, empty when none waits.
    std::function<Step()> waitCheck_;
    // One pointer for each control pressed and not yet let go.
    std::vector<std::unique_ptr<ButtonPresser>> pressers_;
    int nextPointer_ = 0;
    bool keysHeld_ = false;
};

}  // namespace app
