#pragma once
// The instruction hand-over: the common ending of every opening scene, which
// passes the level over to its instruction panel. It has two halves that a
// scene script carries as its own operations "OnPanel" and "wait", reached
// by name through delayed calls:
//
//   HR_REGISTER_TYPE(MyScene, [](auto& t) {
//       t.op("OnPanel", &MyScene::OnPanel);
//       t.op("wait", &MyScene::wait);
//   });
//   void MyScene::OnPanel() { handover::OnPanel(*this); }   // ads, then Invoke("wait", 0.5)
//   void MyScene::wait() { handover::wait(); }              // text, voice-over, panel
//
// and a step of the script schedules the ending with Invoke("OnPanel", s).
// The call sequences run both halves in one step: handover::both().
//
// The variants of single scenes are options of the same calls:
//   HandOver{.banner = false}            an interstitial only, no medium banner;
//   HandOver{.ads = false}               no ads at all ("wait" is still scheduled);
//   HandOver{.instructionSound = false}  the panel opens without the spoken instruction;
//   HandOver{.musicFirst = source}       the gameplay music back to volume 1 before the ads.
// Without a live rescue level controller (GameManager::instance empty) both
// halves do nothing at all: no ads, no panel, no "wait" scheduled.
#include "engine/core/Handle.h"

namespace engine {
class AudioSource;
class Component;
}  // namespace engine
#include "game/Layer.h"

namespace game::handover {

struct HandOver {
    bool ads = true;                 // an interstitial (and, with `banner`, a medium banner)
    bool banner = true;              // the medium banner at BottomLeft beside the interstitial
    bool instructionSound = true;    // activate the entry's levelinstructionsound
    AudioSource* musicFirst = nullptr;  // set to volume 1 before anything else
    float panelDelay = 0.5f;         // seconds from "OnPanel" to "wait"
};

// The delayed-call names of the two halves.
inline constexpr const char* kAdHalf = "OnPanel";
inline constexpr const char* kPanelHalf = "wait";

// The ad half: with a live controller, the ads of `how`, then `script`'s own
// operation "wait" after `how.panelDelay` seconds. Returns whether it acted.
bool OnPanel(Component& script, const HandOver& how = {});
// The ad half without scheduling anything (for a script whose panel half has
// another name or comes by another path). Returns whether a controller exists.
bool showAds(const HandOver& how = {});
// The panel half: the current level entry's instruction into InstructionText,
// its spoken instruction on (unless left out), InstructionPannel on.
// Returns whether a controller exists.
bool wait(const HandOver& how = {});
// Both halves at once, as the call sequences end.
bool both(const HandOver& how = {});

}  // namespace game::handover
