/*
 * Holds an object's identity, its activation state and its components, and offers searches over
 * them. The object owns its components, while the world and the transform are reached through
 * plain pointers. The templated searches match by C++ type and go through the transforms to reach
 * children and parents. Their bodies stand after the class, where the reflection header they need
 * has been included.
 */
#pragma once
// A named thing in the world: tag, layer, active switch, a transform and
// components. Active in the hierarchy when it and all its parents are active.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct TypeInfo;

class GameObject : public Object {
public:
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag);
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform& transform() const { return *transform_; }
    World& world() const { return *world_; }
    // A template asset: lives outside the scene, gets no engine calls, is
    // only copied.
    bool isTemplate() const { return residence_ != Residence::Scene; }
    bool survivesLoads() const;
    // "Parent/Child" path from the root.
    std::string path() const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    Component* AddComponent(const TypeInfo& type);
    Component* GetComponent(std::string_view typeName) const;
    Component* GetComponent(const TypeInfo& type) const;

    template <typename T>
    T* AddComponent();
    // The first match in the order of adding wins. Matching uses dynamic_cast, so asking for a
    // base class also finds derived components. Those marked destroyed are passed over even while
    // they are still in the list.
    template <typename T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed()) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed()) out.push_back(t);
        return out;
    }
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;

private:
    friend class World;
    // Private, so that only the class itself and its friend World can construct one; the accessors
    // dereference the world and transform pointers without a check and rely on both being set.
    GameObject() = default;
    Component* attach(std::unique_ptr<Component> component, const TypeInfo* type);

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    // Differs from activeSelf_, which is the object's own switch: with the switch on, this is
    // still false under an inactive parent.
    bool activeInHierarchy_ = false;
    // Scene objects get engine calls; templates are assets; staged objects
    // are copies being built that join the scene all at once.
    enum class Residence { Scene, Template, Staged };
    // isTemplate() tests for anything but Scene, so it is also true for a Staged object.
    Residence residence_ = Residence::Scene;
    std::size_t storeIndex_ = 0;
    bool dontDestroyOnLoad_ = false;
    bool destroying_ = false;
    bool destroyQueued_ = false;
    World* world_ = nullptr;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine

#include "engine/reflect/TypeInfo.h"

namespace engine {

template <typename T>
T* GameObject::AddComponent() {
    // The cast back to T is sound because attach returns the very object it was handed.
    return static_cast<T*>(attach(std::make_unique<T>(), &typeInfoOf<T>()));
}

// Depth first, starting with this object: its own components come before any child's, and a
// child's whole subtree is searched before the next child. An inactive object ends its branch
// unless inactive ones are included. Templates are exempt from that test, so their components can
// be found though they aren't active in the scene.
template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_ && !isTemplate()) return nullptr;
    if (auto* c = GetComponent<T>()) return c;
    for (Transform* child : transform_->children())
        if (auto* c = child->gameObject().GetComponentInChildren<T>(includeInactive)) return c;
    return nullptr;
}

// Gathers in the same order and under the same activity rule as GetComponentInChildren, and
// returns an empty list when nothing matches.
template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy_ && !isTemplate()) return out;
    for (T* c : GetComponents<T>()) out.push_back(c);
    for (Transform* child : transform_->children())
        for (T* c : child->gameObject().GetComponentsInChildren<T>(includeInactive)) out.push_back(c);
    return out;
}

// Begins with this object itself, then climbs to the root and returns the nearest match. Activity
// isn't checked, so components on inactive parents are found too.
template <typename T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* t = transform_; t; t = t->parent())
        if (auto* c = t->gameObject().GetComponent<T>()) return c;
    return nullptr;
}

}  // namespace engine
