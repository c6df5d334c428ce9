#include "game/rescue/GameManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/MediationHandler.h"
#include "game/rescue/FlyingCarController.h"

namespace engine {

HR_REGISTER_RECORD(AmbulanceLevels, [](auto& t) {
    t.field("Name", &AmbulanceLevels::Name);
    t.field("VehiclePoint", &AmbulanceLevels::VehiclePoint);
    t.field("PatientPoint", &AmbulanceLevels::PatientPoint);
    t.field("HospitalPoint", &AmbulanceLevels::HospitalPoint);
    t.field("vehiclePickPoint", &AmbulanceLevels::vehiclePickPoint);
    t.field("WorkingPoints", &AmbulanceLevels::WorkingPoints);
    t.field("Patient", &AmbulanceLevels::Patient);
    t.field("WorkingText", &AmbulanceLevels::WorkingText);
    t.field("levelInstruction", &AmbulanceLevels::levelInstruction);
    t.field("levelinstructionsound", &AmbulanceLevels::levelinstructionsound);
    t.field("Objects", &AmbulanceLevels::Objects);
    t.field("PatientVlc", &AmbulanceLevels::PatientVlc);
    t.field("VehicleVlc", &AmbulanceLevels::VehicleVlc);
    t.field("CutScene", &AmbulanceLevels::CutScene);
    t.field("GamePlayObject", &AmbulanceLevels::GamePlayObject);
    t.field("WayToPick", &AmbulanceLevels::WayToPick);
    t.field("WaytoDrop", &AmbulanceLevels::WaytoDrop);
    t.field("CallButton", &AmbulanceLevels::CallButton);
    t.field("Timer", &AmbulanceLevels::Timer);
});

HR_REGISTER_TYPE(GameManager, [](auto& t) {
    t.field("flyController", &GameManager::flyController);
    t.field("Ambulance", &GameManager::Ambulance);
    t.field("ambulanceSoundClip", &GameManager::ambulanceSoundClip);
    t.field("ambulanceBt", &GameManager::ambulanceBt);
    t.field("instrumentBt", &GameManager::instrumentBt);
    t.field("soundOn", &GameManager::soundOn);
    t.field("soundOff", &GameManager::soundOff);
    t.field("instrumentImg", &GameManager::instrumentImg);
    t.field("Player", &GameManager::Player);
    t.field("Vehicles", &GameManager::Vehicles);
    t.field("AccidentCollider", &GameManager::AccidentCollider);
    t.field("HospitalCollide", &GameManager::HospitalCollide);
    t.field("WorkingCollider", &GameManager::WorkingCollider);
    t.field("VlcCollider", &GameManager::VlcCollider);
    t.field("AfterIntPickCollider", &GameManager::AfterIntPickCollider);
    t.field("AfterIntDropCollider", &GameManager::AfterIntDropCollider);
    t.field("VehicleCanvas", &GameManager::VehicleCanvas);
    t.field("VehicleCamera", &GameManager::VehicleCamera);
    t.field("VehicleMinimap", &GameManager::VehicleMinimap);
    t.field("PlayerCanvas", &GameManager::PlayerCanvas);
    t.field("PlayerCamera", &GameManager::PlayerCamera);
    t.field("TouchPad", &GameManager::TouchPad);
    t.field("InstructionPannel", &GameManager::InstructionPannel);
    t.field("Workingpannel", &GameManager::Workingpannel);
    t.field("InstructionText", &GameManager::InstructionText);
    t.field("WorkingText", &GameManager::WorkingText);
    t.field("fadingPanel", &GameManager::fadingPanel);
    t.field("LevelCount", &GameManager::LevelCount);
    t.field("VehicleCount", &GameManager::VehicleCount);
    t.field("PatientCount", &GameManager::PatientCount);
    t.field("WorkingCount", &GameManager::WorkingCount);
    t.field("VlcCount", &GameManager::VlcCount);
    t.field("InstrumentCount", &GameManager::InstrumentCount);
    t.field("ParkingImage", &GameManager::ParkingImage);
    t.field("Pullbutton", &GameManager::Pullbutton);
    t.field("OpenVanDoor", &GameManager::OpenVanDoor);
    t.field("PickInstrument", &GameManager::PickInstrument);
    t.field("CuttingButton", &GameManager::CuttingButton);
    t.field("pickpatient", &GameManager::pickpatient);
    t.field("StraitcherButton", &GameManager::StraitcherButton);
    t.field("DoorButton", &GameManager::DoorButton);
    t.field("StandtoSitButton", &GameManager::StandtoSitButton);
    t.field("PumpHeartButton", &GameManager::PumpHeartButton);
    t.field("StandUpButton", &GameManager::StandUpButton);
    t.field("DoorOpenButton", &GameManager::DoorOpenButton);
    t.field("ActiveSprayButton", &GameManager::ActiveSprayButton);
    t.field("SprayingButton", &GameManager::SprayingButton);
    t.field("VlcButton", &GameManager::VlcButton);
    t.field("skipbutton", &GameManager::skipbutton);
    t.field("Audios", &GameManager::Audios);
    t.field("soundCounter", &GameManager::soundCounter);
    t.field("currentAngle", &GameManager::currentAngle);
    t.field("targetAngle", &GameManager::targetAngle);
    t.field("checkpointParticles", &GameManager::checkpointParticles);
    t.field("checkpointforrobotParticles", &GameManager::checkpointforrobotParticles);
    t.field("checkpointSound", &GameManager::checkpointSound);
    t.field("VoiceSound", &GameManager::VoiceSound);
    t.field("GreatJobaudio", &GameManager::GreatJobaudio);
    t.field("_AmazingClip", &GameManager::amazingClip);
    t.field("destroymediumbannar", &GameManager::destroymediumbannar);
    t.field("_ambulanceLevels", &GameManager::_ambulanceLevels);
    t.field("newWorkingCollider", &GameManager::newWorkingCollider);
    t.field("PumpHeart", &GameManager::PumpHeart);
    t.field("SprayingFire", &GameManager::SprayingFire);
    t.field("FireCount", &GameManager::FireCount);

    t.op("GamePlay", &GameManager::GamePlay);
    t.op("skip", &GameManager::skip);
    t.op("skipwait", &GameManager::skipwait);
    t.op("skipbtnad", &GameManager::skipbtnad);
    t.op("ok", &GameManager::ok);
    t.op("showsmallbaner", &GameManager::showsmallbaner);
    t.op("LoadInter", &GameManager::LoadInter);
    t.op("AmbulanceSound", &GameManager::AmbulanceSound);
    t.op("ShuffleSound", &GameManager::ShuffleSound);
    t.op("Hospital", &GameManager::Hospital);
    t.op("UnlockOnWatchVideo", &GameManager::UnlockOnWatchVideo);
    t.op("GiveAmbulance", &GameManager::GiveAmbulance);
    t.op("NextWorking", &GameManager::NextWorking);
    t.op("working", &GameManager::working);
    t.op("PullButtonFun", &GameManager::PullButtonFun);
    t.op("GrabButtonFun", &GameManager::GrabButtonFun);
    t.op("PickButtonFun", &GameManager::PickButtonFun);
    t.op("Cutting", &GameManager::Cutting);
    t.op("PickPatientFun", &GameManager::PickPatientFun);
    t.op("Straitcher", &GameManager::Straitcher);
    t.op("StandtositFun", &GameManager::StandtositFun);
    t.op("PumpHeartFun", &GameManager::PumpHeartFun);
    t.op("PumheartFalse", &GameManager::PumheartFalse);
    t.op("StandUpFun", &GameManager::StandUpFun);
    t.op("ActiveSprayingFun", &GameManager::ActiveSprayingFun);
    t.op("SprayingFun", &GameManager::SprayingFun);
    t.op("SprayingFalse", &GameManager::SprayingFalse);
    t.op("VlcPlayerFun", &GameManager::VlcPlayerFun);
    t.op("DoorButtonFun", &GameManager::DoorButtonFun);
});

Handle<GameManager> GameManager::instance;

bool GameManager::isOnFootLevel(int levelCount) {
    return levelCount >= 0 && levelCount <= 6 && ((0x4A >> levelCount) & 1) != 0;
}

AmbulanceLevels* GameManager::level() {
    if (LevelCount < 0 || LevelCount >= static_cast<int>(_ambulanceLevels.size())) return nullptr;
    return &_ambulanceLevels[static_cast<size_t>(LevelCount)];
}

// TODO(level start): the bodies below are being written.
void GameManager::Awake() {}
void GameManager::Start() {}
void GameManager::Update() { updateGauges(0.0f); }
void GameManager::GamePlay() {}
void GameManager::skip() {}
void GameManager::skipwait() {}
void GameManager::skipbtnad() {}
void GameManager::ok() {}
void GameManager::showsmallbaner() {}
void GameManager::LoadInter() {}
void GameManager::AmbulanceSound() {}
void GameManager::ShuffleSound() {}
void GameManager::Hospital() {}
void GameManager::UnlockOnWatchVideo() {}
void GameManager::GiveAmbulance() {}
void GameManager::openWorkingPanel() {}
void GameManager::showInterstitialAndReload() {}

}  // namespace engine
