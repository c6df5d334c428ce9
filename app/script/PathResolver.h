#pragma once
// Finds the object a script line names:
//   A/B/C                path from a root (inactive objects included)
//   name:N               first object named N, active or not
//   tag:T                first active object tagged T
//   @TYPE                the object of the first live behaviour of TYPE
//   @TYPE.FIELD[i]       the object a reference field of that behaviour points at
//   bound:TYPE.OP        the first active button whose bindings call that operation
#include "app/script/ScriptHooks.h"

#include <string>

namespace engine {
class Component;
class GameObject;
class World;
}  // namespace engine

namespace app {

engine::GameObject* resolvePath(engine::World& world, const std::string& path, const ScriptHooks& hooks,
                                std::string& error);

// "TYPE.NAME" split in two; false when there is no dot.
bool splitTypeMember(const std::string& text, std::string& type, std::string& member);

// The first live behaviour of a type (active or not), or null with `error`.
engine::Component* firstOfType(engine::World& world, const std::string& type, std::string& error);

}  // namespace app
