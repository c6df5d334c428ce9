/*
 * Splits one play scene between two sets of objects, once, in Start, by the stored mode. Mega Ramp
 * sets up its side and returns early; any other mode value falls through to the rescue side. Both
 * sides switch the two object lists and the city, so those do not depend on how the scene was
 * saved, while the pause button and timer are touched only for Mega Ramp.
 */
#include "game/ui/CheckForMode.h"

#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Renderer.h"
#include "game/progress/Progress.h"
#include "game/rescue/GameManager.h"

#include "game/Layer.h"

namespace game {

HR_REGISTER_TYPE(CheckForMode, [](auto& t) {
    t.field("managerScript", &CheckForMode::managerScript);
    t.field("pauseBt", &CheckForMode::pauseBt);
    t.field("timer", &CheckForMode::timer);
    t.field("megaRampThings", &CheckForMode::megaRampThings);
    t.field("cityJungle", &CheckForMode::cityJungle);
    t.field("city", &CheckForMode::city);
    t.field("stuntSky", &CheckForMode::stuntSky);
    t.field("rescueSky", &CheckForMode::rescueSky);
});

Handle<CheckForMode> CheckForMode::instance;

namespace {

void setActive(const Handle<GameObject>& object, bool on) {
    // A handle that gives null is skipped, so one unset field does not stop the rest of the
    // set-up.
    if (GameObject* go = object.get()) go->SetActive(on);
}

void setAllActive(const std::vector<Handle<GameObject>>& objects, bool on) {
    for (const auto& object : objects) setActive(object, on);
}

}  // namespace

void CheckForMode::Awake() { instance = this; }

void CheckForMode::Start() {
    if (Progress::mode() == GameMode::MegaRamp) {
        setAllActive(megaRampThings, true);
        setAllActive(cityJungle, false);
        setActive(pauseBt, true);
        setActive(timer, true);
        setSky(stuntSky, "stuntSky");
        setActive(city, false);
        return;
    }
    // Reached only outside Mega Ramp, where the controller is left disabled. A missing controller
    // is logged and the objects and sky below are still set.
    if (GameManager* game = managerScript.get())
        game->setEnabled(true);
    else
        Log::warning("CheckForMode: managerScript (the rescue level controller) is not set; no rescue level starts");
    setAllActive(megaRampThings, false);
    setAllActive(cityJungle, true);
    setSky(rescueSky, "rescueSky");
    setActive(city, true);
}

// The sky is the world's skybox material, drawn by every camera that clears
// to the skybox.
void CheckForMode::setSky(const MaterialPtr& sky, const char* fieldName) {
    // With no material the current skybox is kept, and the log names the field to fill in.
    if (!sky) {
        Log::warningf("CheckForMode: {} is not set; the sky stays as it is", fieldName);
        return;
    }
    world().system<RenderSystem>().settings().skybox = sky;
}

}  // namespace game
