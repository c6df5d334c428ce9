#pragma once
// The rescue level controller of City and Jungle mode. One behaviour of the
// play scene, created disabled: the play scene's mode set-up (CheckForMode)
// enables it in City and Jungle mode, and its first frame picks the level from
// the stored mode and level, starts the opening scene and waits for the skip
// button or the instruction panel's play button.
//
// The level's road is carried by WorkingCount: play start, then the step
// script (NextWorking / working, in GameManagerSteps.cpp and the level
// tables), the action buttons and their timed waits (GameManagerActions.cpp),
// and the zone triggers on the robot and the ambulances (RobotController,
// AmbulanceController) until a hospital zone calls Ui_Handler::GameCompleted.
//
// The file layout of the class: GameManager.cpp holds the level start, skip,
// play start, siren, music and parked-vehicle reward; GameManagerSteps.cpp the
// step script; GameManagerActions.cpp the action buttons and gauges.
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Handle.h"
#include "engine/render/Texture.h"
#include "game/rescue/AmbulanceLevels.h"

namespace engine {
class AudioSource;
class GameObject;
class Image;
class Text;
}  // namespace engine
#include "game/Layer.h"

namespace game {

class FlyingCarController;
class MediationHandler;
class RobotController;

class GameManager : public Behaviour {
public:
    static constexpr int kLevelEntries = 20;
    static constexpr int kFirstJungleLevel = 10;  // LevelCount of Jungle level 1; City has 0 to 9
    static constexpr int kLastCityLevel = kFirstJungleLevel - 1;
    static constexpr int kLastJungleLevel = kLevelEntries - 1;
    // The levels played on foot, one bit per LevelCount: 1, 3 and 6.
    static constexpr unsigned kOnFootLevelMask = (1u << 1) | (1u << 3) | (1u << 6);
    static constexpr int kLastOnFootLevel = 6;

    // The live controller: set on its first frame; empty in Mega Ramp mode.
    static Handle<GameManager> instance;

    Handle<FlyingCarController> flyController;
    Handle<GameObject> Ambulance;
    Handle<AudioSource> ambulanceSoundClip;  // the siren
    Handle<Image> ambulanceBt;
    Handle<Image> instrumentBt;
    TexturePtr soundOn;
    TexturePtr soundOff;
    TexturePtr instrumentImg;
    Handle<GameObject> Player;
    std::vector<Handle<GameObject>> Vehicles;  // ambulance templates, index = chosen ambulance
    Handle<GameObject> AccidentCollider;       // template, tag "PickCollider"
    Handle<GameObject> HospitalCollide;        // template, tag "DropCollider"
    Handle<GameObject> WorkingCollider;        // template, tag "WorkingCollider"
    Handle<GameObject> VlcCollider;            // template, tag "VlcCollider"
    Handle<GameObject> AfterIntPickCollider;   // set by code: the accident zone copy
    Handle<GameObject> AfterIntDropCollider;   // set by code: the last hospital zone copy
    Handle<GameObject> VehicleCanvas;
    Handle<GameObject> VehicleCamera;
    Handle<GameObject> VehicleMinimap;
    Handle<GameObject> PlayerCanvas;  // child 0: the joystick, child 3: a touch button
    Handle<GameObject> PlayerCamera;  // carries the orbit camera
    Handle<GameObject> TouchPad;
    Handle<GameObject> InstructionPannel;
    Handle<GameObject> Workingpannel;
    Handle<Text> InstructionText;
    Handle<Text> WorkingText;  // the play screen's step line
    Handle<GameObject> fadingPanel;
    int LevelCount = 0;
    int VehicleCount = 0;
    int PatientCount = 0;
    int WorkingCount = 0;
    int VlcCount = 0;
    int InstrumentCount = 0;
    Handle<Image> ParkingImage;  // the action gauge (filled image)
    Handle<GameObject> Pullbutton;
    Handle<GameObject> OpenVanDoor;
    Handle<GameObject> PickInstrument;
    Handle<GameObject> CuttingButton;
    Handle<GameObject> pickpatient;
    Handle<GameObject> StraitcherButton;
    Handle<GameObject> DoorButton;
    Handle<GameObject> StandtoSitButton;
    Handle<GameObject> PumpHeartButton;
    Handle<GameObject> StandUpButton;
    Handle<GameObject> DoorOpenButton;
    Handle<GameObject> ActiveSprayButton;
    Handle<GameObject> SprayingButton;
    Handle<GameObject> VlcButton;
    Handle<GameObject> skipbutton;
    std::vector<Handle<GameObject>> Audios;  // level music, one per LevelCount
    int soundCounter = 0;
    glm::vec3 currentAngle{0.0f};
    glm::vec3 targetAngle{0.0f};
    Handle<GameObject> checkpointParticles;
    Handle<GameObject> checkpointforrobotParticles;
    Handle<AudioSource> checkpointSound;
    Handle<AudioSource> VoiceSound;
    Handle<AudioSource> GreatJobaudio;
    AudioClipRef amazingClip;  // registered as "_AmazingClip"
    bool destroymediumbannar = false;
    Handle<MediationHandler> mediation_;  // set by code on creation
    std::vector<AmbulanceLevels> _ambulanceLevels;
    Handle<GameObject> newWorkingCollider;  // set by code each step
    bool PumpHeart = false;
    bool SprayingFire = false;
    int FireCount = 0;

    // ---- level start, play, siren, music, parked vehicle (GameManager.cpp)
    void Awake() override;
    void Start() override;
    void Update() override;
    void GamePlay();
    void skip();
    void skipwait();
    void skipbtnad();
    void ok();
    void showsmallbaner();
    void LoadInter();
    void AmbulanceSound();
    void ShuffleSound();
    void Hospital();
    void UnlockOnWatchVideo();
    void GiveAmbulance();

    // On foot: bit LevelCount of kOnFootLevelMask, for LevelCount up to kLastOnFootLevel.
    static bool isOnFootLevel(int levelCount);
    // The entry of LevelCount, or null when LevelCount is outside the list.
    AmbulanceLevels* level();
    // Builds in the content of level `levelCount` (the scene part
    // "Levels/LevelNN", NN = levelCount + 1) so that its entry's references
    // are set; nothing when it is in already, or when the scene holds its
    // levels whole. False when the part has faults (they are logged).
    bool buildInLevel(int levelCount);

    // ---- the step script (GameManagerSteps.cpp)
    void NextWorking();
    void working();

    // ---- action buttons and gauges (GameManagerActions.cpp)
    void PullButtonFun();
    void GrabButtonFun();
    void PickButtonFun();
    void Cutting();
    void PickPatientFun();
    void Straitcher();
    void StandtositFun();
    void PumpHeartFun();
    void PumheartFalse();
    void StandUpFun();
    void ActiveSprayingFun();
    void SprayingFun();
    void SprayingFalse();
    void VlcPlayerFun();
    void DoorButtonFun();
    // The per-frame part of the held actions (pump, spray, sway); Update calls it.
    void updateGauges(float dt);

    // ---- shared helpers of the three files
    // "panel": the working panel opens and a medium banner shows; the panel
    // advances the steps when it closes itself.
    void openWorkingPanel();
    // "interstitial": show one now and load the next 5 seconds later.
    void showInterstitialAndReload();
    // The robot's behaviour: its published instance, or before the robot's
    // first frame (play start switches the robot on) the one on Player.
    RobotController* robotController() const;
};

}  // namespace game
