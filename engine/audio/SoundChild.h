#pragma once
// A looping sound on a named child of an object (a car's engine, a rotor):
// the child and its audio source are made when missing; an existing source
// is used as it is.
#include <string>

namespace engine {

class AudioSource;
class Transform;

AudioSource& loopingSoundChild(Transform& parent, const char* childName, const std::string& clip, float volume);

}  // namespace engine
