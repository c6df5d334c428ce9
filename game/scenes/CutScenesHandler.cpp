/*
 * Shows cut scene templates in an endless round, with one copy in the scene at a time. Enabling
 * the handler copies the first template; the NextCutScene inside that copy counts down its
 * seconds, finds the handler and asks for the next, which destroys the copy that asked. The
 * handler has no timer, so a template without a NextCutScene stays on show.
 */
#include "game/scenes/CutScenesHandler.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/reflect/Reflect.h"

#include "game/Layer.h"

namespace game {

HR_REGISTER_TYPE(CutScenesHandler, [](auto& t) {
    t.field("cutScenes", &CutScenesHandler::cutScenes);
    t.field("currentScene", &CutScenesHandler::currentScene);
    t.field("cutSceneCounter", &CutScenesHandler::cutSceneCounter);
    t.op("InstantiateCutScenes", &CutScenesHandler::InstantiateCutScenes);
});

struct NextCutSceneOps {
    static void describe(TypeBuilder<NextCutScene>& t) {
        t.field("seconds", &NextCutScene::seconds);
        t.op("LoadNext", &NextCutScene::LoadNext);
    }
};
HR_REGISTER_TYPE(NextCutScene, [](auto& t) { NextCutSceneOps::describe(t); });

// Each enabling starts the round again at template 0, whatever the counter held.
void CutScenesHandler::OnEnable() {
    cutSceneCounter = 0;
    InstantiateCutScenes();
}

void CutScenesHandler::OnDisable() {
    if (GameObject* current = currentScene.get()) Destroy(current);
}

void CutScenesHandler::InstantiateCutScenes() {
    if (GameObject* current = currentScene.get()) Destroy(current);
    currentScene.reset();
    const int count = static_cast<int>(cutScenes.size());
    if (count == 0) {
        Log::warningf("CutScenesHandler on \"{}\": no cut scene templates to show", gameObject().name());
        return;
    }
    // The counter is a field a scene file may set: keep it on the list.
    if (cutSceneCounter < 0 || cutSceneCounter >= count) cutSceneCounter = 0;
    // An unset template leaves currentScene empty, as the old copy has already gone.
    if (GameObject* scene = cutScenes[cutSceneCounter].get())
        currentScene = &Instantiate(*scene);
    else
        Log::warningf("CutScenesHandler on \"{}\": cutScenes[{}] is not set", gameObject().name(), cutSceneCounter);
    // Advances even past an unset template, so the next call tries the following one. With three
    // templates the counter goes 0, 1, 2, then 3 wraps to 0.
    if (++cutSceneCounter >= count) cutSceneCounter = 0;
}

void NextCutScene::Start() { Invoke("LoadNext", seconds); }

void NextCutScene::OnDestroy() { CancelInvoke(); }

// The handler destroys the copy this script sits in, so nothing here may use the object after that
// call.
void NextCutScene::LoadNext() {
    if (CutScenesHandler* handler = FindObjectOfType<CutScenesHandler>())
        handler->InstantiateCutScenes();
    else
        Log::warning("NextCutScene: no cut scene showcase in the scene to move on");
}

}  // namespace game
