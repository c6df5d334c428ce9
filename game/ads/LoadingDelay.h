#pragma once
// A loading panel: a progress bar fills while an interstitial or a rewarded
// ad gets ready, and when it is full the panel shows what it was set up for
// and closes itself. A panel set for a rewarded ad grants the reward to the
// screen that asked (the reward target flags).
//
// Speed: 6 (about 3.3 s) unless a rewarded ad had to be requested on
// enable; then the bar keeps its slower speed, 1 on the panel's first run
// (about 20 s) and 1.2 after (about 16.7 s). A run cut short (the panel
// switched off) leaves the bar where it was; the next run goes on from there.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
#include "game/Layer.h"

namespace game {

class MediationHandler;

class LoadingDelay : public Behaviour {
public:
    Handle<MediationHandler> md;  // looked up on every enable
    bool once = false;            // this run is over
    Handle<Image> SliderBar;
    Handle<Text> loadingText;
    bool IsMediumRactangle = false;  // the medium banner while the panel is up
    bool IsMediumOnPanel = false;    // ... and left up when it closes
    bool IsInterStitial = false;
    bool IsRewardVideo = false;
    float Loading_Time = 1.0f;

    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void OnDisable() override;

    virtual void GiveRewar();

protected:
    virtual void showMediumBanner(MediationHandler& service);
    // Whether this variant's reward callback grants the reward targets.
    virtual bool grantsRewards() const { return true; }

private:
    void finish();
};

}  // namespace game
