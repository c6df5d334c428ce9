#pragma once
// What a scripted session reads and writes of the game as a tester would:
// fields of an object's components (`Panel.speed`, `Shop.prices[2]`,
// `Panel.spots.length`), the engine's own (`Transform.position`,
// `Transform.localPosition`, `Transform.localScale`, `Transform.eulerAngles`,
// `GameObject.tag`, `GameObject.name`, `GameObject.activeSelf`), a type's
// static values (`Ui_Handler.ModecheckPanal`), and the stored preferences.
//
// Values as a script writes them: numbers, `true`/`false`, vectors
// `x,y,z`, texts, `null` for an empty reference, or an object's path for a
// reference.
#include <string>

#include <nlohmann/json.hpp>

#include "app/script/ScriptHooks.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace app {

// Reads TYPE.FIELD of `go` into `out`; false with `error`.
[[nodiscard]] bool readField(engine::GameObject& go, const std::string& typeField, nlohmann::json& out,
                             std::string& error);

// Sets TYPE.FIELD of `go` from the script's `value`; false with `error`.
[[nodiscard]] bool writeField(engine::World& world, const ScriptHooks& hooks, engine::GameObject& go,
                              const std::string& typeField, const std::string& value, std::string& error);

// Reads a static value TYPE.NAME; false with `error` naming the known ones.
[[nodiscard]] bool readStatic(const std::string& typeName, nlohmann::json& out, std::string& error);

// Whether a read value is what the script wants: numbers (and each part of
// a vector) within `tolerance`, everything else as text. `got` is the value
// as text, for the message.
[[nodiscard]] bool valueMatches(const nlohmann::json& value, const std::string& want, double tolerance,
                                std::string& got);

// A stored preference as text; false when the key is absent.
[[nodiscard]] bool prefAsText(const std::string& key, std::string& out);
// Whether the stored preference is `want` (a stored float within a little).
[[nodiscard]] bool prefMatches(const std::string& key, const std::string& want, std::string& got);

}  // namespace app
