/*
 * Moves the object's text into message on each enabling, then runs two independent coroutines: one
 * puts the characters back, the other reveals the button. Both reach their objects through handles
 * checked after each wait, so a text, sound or button that disappears is skipped.
 */
#include "game/scenes/AutoType.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Text.h"

#include "game/Layer.h"

namespace game {

HR_REGISTER_TYPE(AutoType, [](auto& t) {
    t.field("letterPause", &AutoType::letterPause);
    t.field("sound", &AutoType::sound);
    t.field("message", &AutoType::message);
    t.field("okBt", &AutoType::okBt);
});

namespace {

constexpr float kOkDelay = 2.5f;

// The length in bytes of the UTF-8 character that starts with `lead`, so a
// letter is never cut in half on screen.
std::size_t charLength(unsigned char lead) {
    // Tested from the highest bound down, as a larger lead byte passes the lower tests too. For
    // example, 0xC3 fails the first two and gives 2; ASCII gives 1.
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

}  // namespace

void AutoType::OnEnable() {
    sound = gameObject().GetComponent<AudioSource>();
    if (GameObject* ok = okBt.get()) ok->SetActive(false);
    Text* text = gameObject().GetComponent<Text>();
    if (!text) {
        Log::warningf("AutoType on \"{}\": the object has no text to type", gameObject().name());
    } else {
        message = text->text;
        text->text.clear();
        StartCoroutine(TypeText(text));
    }
    if (okBt) StartCoroutine(ShowOk());
}

Coroutine AutoType::TypeText(Handle<Text> text) {
    const std::string typed = message;  // this showing's message, whatever happens to the field
    for (std::size_t i = 0; i < typed.size();) {
        // A character cut off at the end of the message takes only the bytes left: a 3-byte lead
        // with 2 remaining gives 2, and the loop ends exactly at the size.
        const std::size_t n = std::min(charLength(static_cast<unsigned char>(typed[i])), typed.size() - i);
        if (Text* t = text.get()) t->text.append(typed, i, n);
        i += n;
        if (AudioSource* s = sound.get()) {
            s->Stop();
            s->Play();
        }
        co_await Seconds(letterPause);
    }
    // Reached one pause after the last letter, so its sound is cut there.
    if (AudioSource* s = sound.get()) s->Stop();
}

Coroutine AutoType::ShowOk() {
    co_await Seconds(kOkDelay);
    if (GameObject* ok = okBt.get()) ok->SetActive(true);
}

}  // namespace game
