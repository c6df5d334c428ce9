#include "game/ui/Ui_Handler.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Text.h"
#include "game/rescue/GameManager.h"

namespace engine {

HR_REGISTER_TYPE(Ui_Handler, [](auto& t) {
    t.field("Complete_Pannel", &Ui_Handler::Complete_Pannel);
    t.field("Fail_Pannel", &Ui_Handler::Fail_Pannel);
    t.field("Pause_Pannel", &Ui_Handler::Pause_Pannel);
    t.field("LoadingText", &Ui_Handler::LoadingText);
    t.field("Banner", &Ui_Handler::Banner);
    t.field("levelNo", &Ui_Handler::levelNo);
    t.field("game", &Ui_Handler::game);
    t.op("GameCompleted", &Ui_Handler::GameCompleted);
    t.op("GameFail", &Ui_Handler::GameFail);
    t.op("GamePause", &Ui_Handler::GamePause);
    t.op("Resume", &Ui_Handler::Resume);
    t.op("GameRestart", &Ui_Handler::GameRestart);
    t.op("Next", &Ui_Handler::Next);
    t.op("MainMenu", &Ui_Handler::MainMenu);
});

Handle<Ui_Handler> Ui_Handler::instance;
int Ui_Handler::ModecheckPanal = 0;
int Ui_Handler::LevelSelectioncheckPanal = 0;

// TODO(result flow): being written.
void Ui_Handler::Awake() {}
void Ui_Handler::Start() {}
void Ui_Handler::GameCompleted() {}
void Ui_Handler::GameFail() {}
void Ui_Handler::GamePause() {}
void Ui_Handler::Resume() {}
void Ui_Handler::GameRestart() {}
void Ui_Handler::Next() {}
void Ui_Handler::MainMenu() {}

}  // namespace engine
