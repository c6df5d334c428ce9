#pragma once
// The small actions the opening scenes' steps are made of: switching objects
// and cameras on and off, playing and stopping sounds, animator parameters,
// starting path movers, ringing the phone, and the end of a scene when it is
// switched off. A reference the scene left unwired, or an array element it
// lacks, is written once to the log with the scene and step that needed it
// and the step goes on without it.
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Handle.h"

namespace engine {
class Animator;
class AudioSource;
class Component;
class GameObject;
}  // namespace engine
#include "game/Layer.h"

namespace game::scenestep {

// Element `index` of `list`, or null (with a log line naming the list) when
// the list is shorter or the element unwired.
GameObject* element(const Component& script, const std::vector<Handle<GameObject>>& list, int index,
                    std::string_view listName);
void on(const Handle<GameObject>& object);
void off(const Handle<GameObject>& object);
// Camera `index` of `cameras` on or off.
void camera(const Component& script, const std::vector<Handle<GameObject>>& cameras, int index, bool active,
            std::string_view listName = "Cameras");
void play(const Handle<AudioSource>& source);
void stop(const Handle<AudioSource>& source);
void playOnce(const Handle<AudioSource>& source, const AudioClipRef& clip);
void volume(AudioSource* source, float value);
// The animator on the object (or, failing that, below it).
Animator* animatorOf(GameObject* object);
void setInteger(GameObject* object, std::string_view name, int value);
void setBool(GameObject* object, std::string_view name, bool value);
// The waypoint mover of `object`: set to start by itself and started along its path.
void startMover(GameObject* object);
// Plays the sound of the scene's "CallRingSound" object, found by name.
void ringCallSound(const Component& script);
// What a City cut scene does when it is switched off: the call button's
// parent group off, its timed sequences stopped and its delayed calls cancelled.
void endScene(Component& script, const Handle<GameObject>& callButton);

}  // namespace game::scenestep
