#pragma once
// Keeps the game playable on slow devices. During play it measures the frame
// rate and, while it stays under 20 frames per second, lowers the rendering
// resolution step by step (90 %, 80 %, 70 %, 60 % of the native size) every
// `timerForFPS_Low` seconds of low rate, up to four steps. The reduced size
// and the step are stored, so later levels start there; the menu always
// runs at the native size. On its first frame it also sets the physics step
// for the whole game.
#include "engine/core/Component.h"

#include <string>
#include <utility>
#include <vector>

#include "game/Layer.h"

namespace game {

class QualitySettingsAdjusterScript : public Behaviour {
public:
    enum class SceneType { Mainmenu = 0, Gameplay = 1 };

    // Preferences keys (integers).
    static constexpr const char* kGotOriginals = "GotOriginals";
    static constexpr const char* kOriginalWidth = "OriginalResolutionWidth";
    static constexpr const char* kOriginalHeight = "OriginalResolutionHeight";
    static constexpr const char* kReducedWidth = "ScreenResolutionWidth";
    static constexpr const char* kReducedHeight = "ScreenResolutionHeight";
    static constexpr const char* kStepCounter = "ScreenResolutionCounter";

    static constexpr float kLowFrameRate = 20.0f;
    static constexpr int kSteps = 4;
    static constexpr float kFixedStep = 0.0334f;

    SceneType thisSceneType = SceneType::Mainmenu;
    float timerForFPS_Low = 5.0f;  // seconds of low rate before a step
    float updateRate = 1.0f;       // measurements per second
    float currentFrameRate = 0.0f;
    float accum = 0.0f;
    int frames = 0;
    float timeleft = 0.0f;
    int counter = 0;  // the next step, 0..4
    float timer = 0.0f;
    float screenWidth = 0.0f;  // the native resolution
    float screenHeight = 0.0f;

    void Awake() override;
    void Start() override;
    void Update() override;

    // Buttons.
    void UseOptimalResolution();
    void UseOriginalResolution();
    void QualityChange();
    void ResetTimeLeft();

    // The size of step `k` (0..3) for the native size held: floor of 90, 80,
    // 70 or 60 % of each side.
    static int stepSize(float nativeSide, int k);

private:
    void readOriginals();
    void takeStep();
    float interval() const;
};

const std::vector<std::pair<std::string, int>>& hrEnumTable(QualitySettingsAdjusterScript::SceneType*);

}  // namespace game
