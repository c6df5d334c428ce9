/*
 * Thin free functions that forward to World::current(), so game code can create, destroy and look
 * up objects without holding a world. Nothing is stored here; the current world is asked for
 * afresh on each call, and the work is done there.
 */
#pragma once
// The calls game code makes on the current world, named as the game's
// behaviours use them.
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

inline GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr) {
    return World::current().instantiate(original, parent);
}
inline GameObject& Instantiate(const GameObject& original, const glm::vec3& position, const glm::quat& rotation,
                               Transform* parent = nullptr) {
    return World::current().instantiate(original, position, rotation, parent);
}
inline void Destroy(Object& object, float delay = 0.0f) { World::current().destroy(object, delay); }
// A null pointer does nothing, so callers may pass the result of a failed find unchecked.
inline void Destroy(Object* object, float delay = 0.0f) {
    if (object) World::current().destroy(*object, delay);
}
inline void DestroyImmediate(Object& object) { World::current().destroyImmediate(object); }
inline void DontDestroyOnLoad(GameObject& object) { World::current().dontDestroyOnLoad(object); }
inline GameObject* Find(std::string_view nameOrPath) { return World::current().find(nameOrPath); }
inline GameObject* FindWithTag(std::string_view tag) { return World::current().findWithTag(tag); }
inline std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) {
    return World::current().findGameObjectsWithTag(tag);
}
// T can't be deduced from the arguments, so callers must name it; includeInactive is off unless
// asked for.
template <typename T>
T* FindObjectOfType(bool includeInactive = false) {
    return World::current().findObjectOfType<T>(includeInactive);
}
template <typename T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    return World::current().findObjectsOfType<T>(includeInactive);
}

}  // namespace engine
