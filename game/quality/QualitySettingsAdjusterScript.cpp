/*
 * Measures the frame rate over short windows and, in gameplay scenes, trades resolution for speed
 * when it stays low. Awake must settle the native size before it applies a stored reduced one,
 * because every step is a share of the native size. Update then closes measuring windows, adds up
 * low-rate time and calls takeStep, which stores its result in PlayerPrefs for the next scene. The
 * button methods work from those same stored keys, so they do nothing visible until the keys
 * exist.
 */
#include "game/quality/QualitySettingsAdjusterScript.h"

#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/Screen.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/reflect/Reflect.h"

#include <algorithm>
#include <cmath>

#include "game/Layer.h"

namespace game {

// The pointer parameter only selects the overload for this enum and is not read. The numbers must
// match the values of SceneType.
const EnumTable& hrEnumTable(QualitySettingsAdjusterScript::SceneType*) {
    static const EnumTable t{{"Mainmenu", 0}, {"Gameplay", 1}};
    return t;
}

using Adjuster = QualitySettingsAdjusterScript;

HR_REGISTER_TYPE(QualitySettingsAdjusterScript, [](auto& t) {
    t.field("thisSceneType", &Adjuster::thisSceneType);
    t.field("timerForFPS_Low", &Adjuster::timerForFPS_Low);
    t.field("updateRate", &Adjuster::updateRate);
    t.field("currentFrameRate", &Adjuster::currentFrameRate);
    t.field("accum", &Adjuster::accum);
    t.field("frames", &Adjuster::frames);
    t.field("timeleft", &Adjuster::timeleft);
    t.field("counter", &Adjuster::counter);
    t.field("timer", &Adjuster::timer);
    t.field("screenWidth", &Adjuster::screenWidth);
    t.field("screenHeight", &Adjuster::screenHeight);
    t.op("UseOptimalResolution", &Adjuster::UseOptimalResolution);
    t.op("UseOriginalResolution", &Adjuster::UseOriginalResolution);
    t.op("QualityChange", &Adjuster::QualityChange);
    t.op("ResetTimeLeft", &Adjuster::ResetTimeLeft);
});

namespace {

bool validSide(int v) { return v > 0 && v <= Screen::kMaxSize; }

void setResolution(int w, int h) { Screen::SetResolution(w, h, false); }

}  // namespace

// A step outside 0..3 is clamped to the nearest one. The sides 1920 x 1080 give 1728 x 972, 1536 x
// 864, 1344 x 756 and 1152 x 648 for steps 0 to 3.
int Adjuster::stepSize(float nativeSide, int k) {
    // Tenths in whole numbers, so 70 % of 1920 is 1344 and not 1343.
    const int tenths = 9 - std::clamp(k, 0, kSteps - 1);
    return static_cast<int>(std::floor(static_cast<double>(nativeSide) * tenths / 10.0));
}

void Adjuster::Awake() {
    if (!(std::isfinite(updateRate) && updateRate > 0.0f))
        Log::warningf("QualitySettingsAdjusterScript '{}': updateRate {} must be above 0; measuring once a second",
                      gameObject().path(), updateRate);
    Screen::setFullScreen(true);
    // Has to run before any resolution is set below; on a first run a reduced size would otherwise
    // be recorded as the native one.
    readOriginals();
    if (thisSceneType == SceneType::Gameplay) {
        if (PlayerPrefs::HasKey(kReducedWidth))
            setResolution(PlayerPrefs::GetInt(kReducedWidth), PlayerPrefs::GetInt(kReducedHeight));
        counter = PlayerPrefs::GetInt(kStepCounter, 0);
        // The value kSteps itself is valid and means that no step is left. A stored 7 becomes 4
        // and a stored -1 becomes 0, in memory only; the preference is not rewritten here.
        if (counter < 0 || counter > kSteps) {
            const int stored = counter;
            counter = std::clamp(counter, 0, kSteps);
            Log::warningf("quality: stored {} {} is outside 0..{}; using {}", kStepCounter, stored, kSteps, counter);
        }
    } else if (thisSceneType == SceneType::Mainmenu) {
        if (PlayerPrefs::HasKey(kGotOriginals))
            setResolution(static_cast<int>(screenWidth), static_cast<int>(screenHeight));
    }
}

void Adjuster::readOriginals() {
    // A stored size wins over the current screen, which may already be running at a reduced
    // resolution.
    if (PlayerPrefs::HasKey(kGotOriginals)) {
        const int w = PlayerPrefs::GetInt(kOriginalWidth);
        const int h = PlayerPrefs::GetInt(kOriginalHeight);
        if (validSide(w) && validSide(h)) {
            screenWidth = static_cast<float>(w);
            screenHeight = static_cast<float>(h);
            return;
        }
        Log::warningf("quality: the stored native resolution {} x {} is not a screen size; measuring it again", w, h);
    }
    screenWidth = static_cast<float>(Screen::width());
    screenHeight = static_cast<float>(Screen::height());
    // The three keys are one record: saved together.
    PlayerPrefs::Batch record;
    PlayerPrefs::SetInt(kOriginalWidth, Screen::width());
    PlayerPrefs::SetInt(kOriginalHeight, Screen::height());
    PlayerPrefs::SetInt(kGotOriginals, 1);
}

void Adjuster::Start() { Time::setFixedDeltaTime(kFixedStep); }

// Length of one measuring window in seconds: an updateRate of 2 gives 0.5. Zero, negative,
// infinite and NaN rates fall back to 1, which keeps the division valid.
float Adjuster::interval() const {
    if (std::isfinite(updateRate) && updateRate > 0.0f) return 1.0f / updateRate;
    return 1.0f;
}

void Adjuster::Update() {
    const float dt = Time::deltaTime();
    // A paused game (time scale 0) has no frame rate to measure.
    if (dt > 0.0f) {
        timeleft -= dt;
        // Dividing the time scale by the scaled frame time gives the real rate: at half speed a
        // 0.05 s frame arrives as 0.025, and 0.5 / 0.025 is 20.
        accum += Time::timeScale() / dt;
        ++frames;
        if (timeleft <= 0.0f) {
            // This is the mean of the per-frame rates, not frames over time: frames of 0.05 s and
            // 0.1 s give (20 + 10) / 2 = 15.
            currentFrameRate = accum / static_cast<float>(frames);
            timeleft = interval();
            accum = 0.0f;
            frames = 0;
        }
    }
    // The last finished measurement counts until the next window closes, so low time is judged per
    // window and not per frame.
    if (thisSceneType != SceneType::Gameplay || !(currentFrameRate < kLowFrameRate)) return;
    // The timer is not cleared when the rate recovers, so separate low spells add up towards one
    // step.
    timer += dt;
    if (timer >= timerForFPS_Low) {
        timer = 0.0f;
        if (counter < kSteps) takeStep();
    }
}

// Callers must make sure that counter is below kSteps. Sizes are taken from the native sides, so
// steps do not compound.
void Adjuster::takeStep() {
    const int k = counter;
    const int w = stepSize(screenWidth, k);
    const int h = stepSize(screenHeight, k);
    Log::infof("quality: {:.1f} frames per second; resolution step {} to {} x {}", currentFrameRate, k, w, h);
    setResolution(w, h);
    PlayerPrefs::SetInt(kReducedWidth, w);
    PlayerPrefs::SetInt(kReducedHeight, h);
    // The first step counts itself before it is stored; the others are
    // stored before they count, so a later level repeats the step it starts at.
    if (k == 0) {
        // After step 0 both the stored and the live counter are 1. After step 1 the store still
        // says 1 while the live counter is 2, so the next level begins with step 1 again.
        ++counter;
        PlayerPrefs::SetInt(kStepCounter, counter);
    } else {
        PlayerPrefs::SetInt(kStepCounter, counter);
        ++counter;
    }
}

void Adjuster::UseOptimalResolution() {
    if (PlayerPrefs::HasKey(kReducedWidth))
        setResolution(PlayerPrefs::GetInt(kReducedWidth), PlayerPrefs::GetInt(kReducedHeight));
}

void Adjuster::UseOriginalResolution() {
    if (PlayerPrefs::HasKey(kGotOriginals))
        setResolution(PlayerPrefs::GetInt(kOriginalWidth), PlayerPrefs::GetInt(kOriginalHeight));
}

// Forgets the reduction so that stepping starts over from 90 %. The stored reduced height can
// stay, because it is read only after the width key has been found.
void Adjuster::QualityChange() {
    UseOriginalResolution();
    PlayerPrefs::DeleteKey(kReducedWidth);
    PlayerPrefs::DeleteKey(kStepCounter);
    counter = 0;
    timer = 0.0f;
}

void Adjuster::ResetTimeLeft() { timeleft = interval(); }

}  // namespace game
