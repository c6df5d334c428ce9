#pragma once
// Typewriter text: each time its object is shown, the object's own text is
// taken as the message, emptied and typed out again one character per
// `letterPause` seconds (the first at once), restarting the object's own
// letter sound on every character; an optional OK button shows 2.5 seconds
// after the object, whether or not the typing has finished. Hiding the
// object stops the typing where it is.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Handle.h"

namespace engine {
class AudioSource;
class GameObject;
class Text;
}  // namespace engine
#include "game/Layer.h"

namespace game {

class AutoType : public Behaviour {
public:
    float letterPause = 0.02f;
    Handle<AudioSource> sound;  // taken from the own object on every showing; may be absent
    std::string message;        // taken from the own text on every showing
    Handle<GameObject> okBt;    // optional

    void OnEnable() override;

private:
    Coroutine TypeText(Handle<Text> text);
    Coroutine ShowOk();
};

}  // namespace game
