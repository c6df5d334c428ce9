/*
 * Carries out a game object's changes and lookups, telling the world about those it must react to:
 * tags, activation and new components. Lookups by type name go through the type registry and then
 * share the search by type.
 */
#include "engine/core/GameObject.h"

#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {

GameObject::~GameObject() = default;

void GameObject::setTag(std::string tag) {
    if (tag == tag_) return;
    tag_ = std::move(tag);
    // Templates and staged copies change their tag silently; only scene objects notify the world.
    if (world_ && residence_ == Residence::Scene) world_->tagsChanged();
}

void GameObject::setLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::warningf("layer {} of '{}' refused: layers are 0 to 31", layer, name_);
        return;
    }
    layer_ = layer;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active || destroyed()) return;
    activeSelf_ = active;
    world_->refreshActivation(*this);
}

bool GameObject::survivesLoads() const {
    // Only the root's flag counts, so a child follows its root.
    return transform_->root().gameObject().dontDestroyOnLoad_;
}

std::string GameObject::path() const {
    std::string p = name_;
    // Walks upwards and prepends, so "Wheel" under "Car" gives "Car/Wheel".
    for (const Transform* t = transform_->parent(); t; t = t->parent()) p = t->gameObject().name() + "/" + p;
    return p;
}

Component* GameObject::AddComponent(const TypeInfo& type) {
    if (!type.create || !type.isComponent) {
        Log::errorf("'{}' can't be added to '{}': it is not a component type that can be made", type.name, name_);
        return nullptr;
    }
    return attach(type.create(), &type);
}

Component* GameObject::GetComponent(std::string_view typeName) const {
    const TypeInfo* type = TypeRegistry::instance().find(typeName);
    return type ? GetComponent(*type) : nullptr;
}

Component* GameObject::GetComponent(const TypeInfo& type) const {
    for (const auto& c : components_)
        if (!c->destroyed() && c->type() && c->type()->isA(type)) return c.get();
    return nullptr;
}

Component* GameObject::attach(std::unique_ptr<Component> component, const TypeInfo* type) {
    Component* c = component.get();
    c->owner_ = this;
    c->type_ = type;
    components_.push_back(std::move(component));
    // Registration comes last, so the world receives a component that already has its owner and
    // type and is held by this object.
    world_->registerComponent(*c);
    return c;
}

}  // namespace engine
