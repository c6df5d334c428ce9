/*
 * Hides the skip button at once and hands over to the instruction panel 3 s later, using the
 * shared hand-over functions for the panel and for the wait.
 */
#include "game/scenes/CutScene6.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/Reflect.h"
#include "game/scenes/InstructionHandOver.h"
#include "game/scenes/SceneSteps.h"

#include "game/Layer.h"

namespace game {

struct CutScene6Steps {
    static void describe(TypeBuilder<CutScene6>& t) {
        t.field("skipBt", &CutScene6::skipBt);
        t.op("OnInstruction", &CutScene6::OnInstruction);
        t.op("wait", &CutScene6::wait);
    }
};

HR_REGISTER_TYPE(CutScene6, [](auto& t) { CutScene6Steps::describe(t); });

void CutScene6::Start() {
    scenestep::off(skipBt);
    Invoke("OnInstruction", 3.0f);
}

// The ad half of the hand-over, under this scene's own name.
void CutScene6::OnInstruction() { handover::OnPanel(*this); }

// Nothing in the class calls this directly; the "wait" op makes it reachable by name, so the op
// must keep that spelling.
void CutScene6::wait() { handover::wait(); }

}  // namespace game
