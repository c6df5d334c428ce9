/*
 * Poses the characters in a render scene by rewriting its draw items. For each item,
 * bendPosedCharacters() climbs the parents to the nearest posed object, noting the first limb name
 * it passes. poseBend() then builds the bend in that character's space, and the result is
 * multiplied onto the item's model matrix. Because it builds on the matrix already there, a second
 * run over the same items would bend them twice.
 */
#include "app/render/PoseBending.h"

#include <glm/gtc/matrix_transform.hpp>
#include <string_view>
#include <unordered_map>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"

namespace app {

namespace {

constexpr glm::vec3 kRight{1.0f, 0.0f, 0.0f};
// How far a full crouch lowers a character, in its own units.
constexpr float kCrouchDrop = 0.45f;

PosePart partOf(std::string_view name) {
    if (name == "ArmL") return PosePart::ArmLeft;
    if (name == "ArmR") return PosePart::ArmRight;
    if (name == "LegL") return PosePart::LegLeft;
    if (name == "LegR") return PosePart::LegRight;
    return PosePart::Other;
}

// Read from right to left: bring the pivot to the origin, turn, and put it back, so the pivot
// stays still. A positive angle tips what is above the pivot towards +Z and what hangs below it
// towards -Z.
glm::mat4 around(const glm::vec3& pivot, float degrees) {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), pivot);
    m = glm::rotate(m, glm::radians(degrees), kRight);
    return glm::translate(m, -pivot);
}

// The top middle of an object's mesh (its origin without one), in the
// character's space.
glm::vec3 topOf(const engine::GameObject& go, const glm::mat4& toCharacter, bool bottom = false) {
    glm::vec3 local(0.0f);
    if (const auto* f = go.GetComponent<engine::MeshFilter>(); f && f->mesh) {
        // The centre supplies x and z, and only y moves to an edge: bounds from -0.5 to 0.5 give
        // 0.5, or -0.5 with `bottom`.
        local = f->mesh->boundsCenter();
        local.y = bottom ? f->mesh->boundsMin.y : f->mesh->boundsMax.y;
    }
    return glm::vec3(toCharacter * go.transform().localToWorldMatrix() * glm::vec4(local, 1.0f));
}

// Worked out at a character's first bent item and shared by its others. `hip` stays at the origin
// when no direct child is named Body.
struct Character {
    const engine::Pose* pose = nullptr;
    glm::mat4 toWorld{1.0f};
    glm::mat4 toCharacter{1.0f};
    glm::vec3 hip{0.0f};
};

// The first usable component in the object's order wins. The pointer refers to the component's own
// pose, so it must not outlive it.
const engine::Pose* poseOn(const engine::GameObject& go) {
    static const engine::TypeInfo& animator = engine::typeInfoOf<engine::Animator>();
    static const engine::TypeInfo& animation = engine::typeInfoOf<engine::Animation>();
    for (const auto& c : go.components()) {
        const engine::TypeInfo* t = c->type();
        // An object whose animator is disabled counts as unposed, and the search goes on to its
        // parents.
        if (!t || c->destroyed() || !c->isActiveAndEnabled()) continue;
        if (t->isA(animator)) return &static_cast<const engine::Animator&>(*c).pose();
        if (t->isA(animation)) return &static_cast<const engine::Animation&>(*c).pose();
    }
    return nullptr;
}

}  // namespace

glm::mat4 poseBend(const engine::Pose& pose, PosePart part, const glm::vec3& pivot, const glm::vec3& hip) {
    glm::mat4 own(1.0f);
    // Raising an arm forward turns its hanging end towards +Z.
    switch (part) {
        // With leftArm at 90, a hand one unit below the pivot ends one unit in front of it. The
        // legs take opposite signs, so one goes forward as the other goes back.
        case PosePart::ArmLeft: own = around(pivot, -pose.leftArm); break;
        case PosePart::ArmRight: own = around(pivot, -pose.rightArm); break;
        case PosePart::LegLeft: own = around(pivot, -pose.legSwing); break;
        case PosePart::LegRight: own = around(pivot, pose.legSwing); break;
        case PosePart::Other: break;
    }
    // Legs skip the lean, so they stay put while the rest tilts round the hip.
    const bool leg = part == PosePart::LegLeft || part == PosePart::LegRight;
    const glm::mat4 lean = leg ? glm::mat4(1.0f) : around(hip, pose.bodyTilt);
    // A bob of 0.1 with a full crouch of 1 moves the character by 0.1 - 0.45 = -0.35.
    glm::mat4 whole = glm::translate(glm::mat4(1.0f), {0.0f, pose.bob - pose.crouch * kCrouchDrop, 0.0f});
    if (pose.lying) whole = glm::rotate(whole, glm::radians(-90.0f), kRight);  // on its back, head to -Z
    // The limb turns first, while its pivot is still where it was measured; the lean and then the
    // whole-body move carry it along.
    return whole * lean * own;
}

void bendPosedCharacters(engine::RenderScene& scene) {
    std::unordered_map<const engine::GameObject*, Character> characters;
    const auto characterOf = [&](const engine::GameObject& owner, const engine::Pose& pose) -> Character& {
        auto [it, fresh] = characters.try_emplace(&owner);
        if (fresh) {
            Character& c = it->second;
            c.pose = &pose;
            c.toWorld = owner.transform().localToWorldMatrix();
            c.toCharacter = glm::inverse(c.toWorld);
            for (engine::Transform* child : owner.transform().children())
                if (child->gameObject().name() == "Body") c.hip = topOf(child->gameObject(), c.toCharacter, true);
        }
        return it->second;
    };

    for (engine::DrawItem& item : scene.items) {
        if (!item.object) continue;
        // The nearest posed object above (or on) the item, and the named
        // part on the way up.
        const engine::GameObject* part = nullptr;
        PosePart role = PosePart::Other;
        const engine::GameObject* owner = nullptr;
        const engine::Pose* pose = nullptr;
        for (const engine::Transform* t = &item.object->transform(); t; t = t->parent()) {
            const engine::GameObject& go = t->gameObject();
            // Tested before the name, so the posed object's own name never makes it a limb.
            if ((pose = poseOn(go))) {
                owner = &go;
                break;
            }
            // The named object nearest the item wins: a hand under ArmL takes that role and turns
            // about the top of ArmL, not its own.
            if (role == PosePart::Other && (role = partOf(go.name())) != PosePart::Other) part = &go;
        }
        // A default pose bends nothing, so the matrices are left untouched.
        if (!pose || *pose == engine::Pose{}) continue;
        Character& c = characterOf(*owner, *pose);
        const glm::vec3 pivot = part ? topOf(*part, c.toCharacter) : glm::vec3(0.0f);
        // From right to left: model to world, world to character, bend, and back to world.
        item.model = c.toWorld * poseBend(*pose, role, pivot, c.hip) * c.toCharacter * item.model;
        // Scales the alpha already there: a fade of 0.25 keeps 75% of it, and 1 or more leaves
        // none.
        if (pose->fade > 0.0f) item.color.w *= std::max(0.0f, 1.0f - pose->fade);
    }
}

}  // namespace app
