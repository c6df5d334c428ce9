/*
 * A template is loaded, copied under a hidden holder, stripped and centred, and the holder's own
 * active state is then put back. The order matters: the copy still carries its driving parts until
 * stripToLooks has run, so the holder must stay hidden up to then.
 */
#include "game/ui/ShowroomModel.h"

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/SceneFile.h"
#include "engine/platform/Log.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/rescue/AmbulanceArrow.h"

#include "game/Layer.h"

namespace game {

namespace {

// dynamic_cast also accepts derived types, so a subclass of these five is kept with them.
bool isLook(const Component& c) {
    return dynamic_cast<const Transform*>(&c) || dynamic_cast<const MeshFilter*>(&c) ||
           dynamic_cast<const MeshRenderer*>(&c) || dynamic_cast<const Light*>(&c) ||
           dynamic_cast<const Animator*>(&c);
}

void stripToLooks(GameObject& object) {
    // The route arrow over an ambulance is a guide in a level, not part of its looks.
    if (object.GetComponent<AmbulanceArrow>()) object.SetActive(false);
    // Collected first and destroyed afterwards, because destroying a component while walking the
    // list that holds it would upset the loop. The arrow test comes earlier still, since
    // AmbulanceArrow itself is among the parts dropped.
    std::vector<Component*> drop;
    for (const auto& c : object.components())
        if (!isLook(*c)) drop.push_back(c.get());
    for (Component* c : drop) DestroyImmediate(*c);
    for (Transform* child : object.transform().children()) stripToLooks(child->gameObject());
}

}  // namespace

bool buildShowroomModel(GameObject& holder, std::string_view templateName, std::string_view screen) {
    std::string error;
    SceneFileLoader loader(holder.world());
    GameObject* original = loader.loadTemplate(templateName, &error);
    if (!original) {
        Log::warningf("{}: no vehicle template \"{}\" ({}); that model shows empty", screen, templateName,
                      error.empty() ? "missing" : error.substr(0, error.find('\n')));
        return false;
    }
    // Built while the holder is hidden, so the copy's behaviours never start.
    const bool wasActive = holder.activeSelf();
    holder.SetActive(false);
    GameObject& copy = Instantiate(*original, &holder.transform());
    stripToLooks(copy);
    // The template may carry its own offset and turn; zero and the identity quaternion put the
    // copy at the holder's origin, facing as the holder does.
    copy.transform().setLocalPosition({0, 0, 0});
    copy.transform().setLocalRotation(glm::quat(1, 0, 0, 0));
    holder.SetActive(wasActive);
    return true;
}

}  // namespace game
