#pragma once
// The rescue controller's action buttons in one table: their fields on
// GameManager, their names (the field names, as scene files and log lines
// write them) and whether the player holds them down until the action
// gauge is full (pump heart, spraying) rather than tapping them. The step
// tables, the controller's registration and the autoplay read it.
#include <span>
#include <string_view>

#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class GameManager;

struct ActionButton {
    engine::Handle<engine::GameObject> GameManager::*field = nullptr;
    std::string_view name;
    bool held = false;
};

// In the order a step could show them.
std::span<const ActionButton> actionButtons();

// The entry of that name; a name not in the table is a programming fault
// and stops the program with a message.
const ActionButton& actionButton(std::string_view name);

}  // namespace game
