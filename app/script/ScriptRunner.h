#pragma once
// Runs a scripted session against a world, one frame at a time: before each
// frame it carries out lines until one has to wait (frames, wait, until, hold).
#include "app/script/ScriptCommand.h"
#include "app/script/ScriptHooks.h"

#include <string>
#include <vector>

namespace engine {
class World;
class GameObject;
}  // namespace engine

namespace app {

class ScriptRunner {
public:
    enum class State { Running, Passed, Failed };

    ScriptRunner(std::vector<ScriptCommand> commands, std::string file, engine::World& world, ScriptHooks hooks);

    // Call before every frame; Running means: step a frame and call again.
    State beforeFrame();
    State state() const { return state_; }
    // "FILE:LINE: COMMAND: expected ..., got ..." once failed.
    const std::string& failure() const { return failure_; }
    int passed() const { return passed_; }
    std::vector<std::string>& notes() { return notes_; }

private:
    enum class Step { Done, Wait, Fail };
    Step run(const ScriptCommand& c);
    Step waitStep(const ScriptCommand& c);
    bool conditionHolds(const ScriptCommand& c, std::string& got);
    Step fail(const std::string& message);
    engine::GameObject* object(const std::string& path);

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

    // The line that is waiting, and what it waits for.
    bool waiting_ = false;
    long long framesLeft_ = 0;
    double untilUnscaled_ = 0;
    double untilScaled_ = 0;
    engine::GameObject* held_ = nullptr;
};

}  // namespace app
