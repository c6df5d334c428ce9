#include "game/rescue/GameManager.h"

namespace engine {

// TODO(action buttons): being written.
void GameManager::PullButtonFun() {}
void GameManager::GrabButtonFun() {}
void GameManager::PickButtonFun() {}
void GameManager::Cutting() {}
void GameManager::PickPatientFun() {}
void GameManager::Straitcher() {}
void GameManager::StandtositFun() {}
void GameManager::PumpHeartFun() {}
void GameManager::PumheartFalse() {}
void GameManager::StandUpFun() {}
void GameManager::ActiveSprayingFun() {}
void GameManager::SprayingFun() {}
void GameManager::SprayingFalse() {}
void GameManager::VlcPlayerFun() {}
void GameManager::DoorButtonFun() {}
void GameManager::updateGauges(float) {}

}  // namespace engine
