#pragma once
// Finds the object a script line names:
//   A/B/C                path from a root (inactive objects included)
//   name:N               first object named N, active or not
//   tag:T                first active object tagged T
//   @TYPE                the object of the first live behaviour of TYPE (an
//                        active one before an inactive one)
//   @TYPE.FIELD[i]       the object a reference field of that behaviour points at
//   bound:TYPE.OP        the first button or touch button whose bindings call
//                        that operation (an active one before an inactive one)
#include "app/script/ScriptHooks.h"

#include <string>

namespace engine {
class Component;
class GameObject;
class World;
}  // namespace engine

namespace app {

[[nodiscard]] engine::GameObject* resolvePath(engine::World& world, const std::string& path, const ScriptHooks& hooks,
                                std::string& error);

// "TYPE.NAME" split in two; false when there is no dot.
[[nodiscard]] bool splitTypeMember(const std::string& text, std::string& type, std::string& member);

// The first live behaviour of a type, an active one if there is one, or
// null with `error`.
[[nodiscard]] engine::Component* firstOfType(engine::World& world, const std::string& type, std::string& error);

// How many objects a path names: for tag:T the active objects tagged T, for
// name:N the objects named N, for @TYPE the objects carrying a live TYPE,
// for bound:TYPE.OP the buttons bound to it, for A/B/C the objects at that
// path; -1 with `error` for a form it cannot count.
[[nodiscard]] int countMatching(engine::World& world, const std::string& path, std::string& error);

}  // namespace app
