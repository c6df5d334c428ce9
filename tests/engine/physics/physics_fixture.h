#pragma once
// A small world for the physics tests: fixed 0.02 s steps, one per frame,
// helpers to make boxes, zones and a kinematic "robot", and a behaviour that
// writes every trigger and collision call it hears into a journal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"

namespace physics_test {

using namespace engine;

inline std::vector<std::string> journal;

// Writes "<object> <call> <other object>".
class ContactLog : public Behaviour {
public:
    void OnTriggerEnter(Collider& other) override { note("enter", other); }
    void OnTriggerStay(Collider& other) override { note("stay", other); }
    void OnTriggerExit(Collider& other) override { note("exit", other); }
    void OnCollisionEnter(const Collision& c) override {
        note("hit", *c.collider);
        last = c;
    }
    Collision last;

private:
    void note(const char* what, Collider& other) {
        journal.push_back(gameObject().name() + " " + what + " " + other.gameObject().name());
    }
};

constexpr float kStep = 0.02f;

struct PhysicsFixture : ::testing::Test {
    World world;
    PhysicsWorld& physics = world.system<PhysicsWorld>();

    void SetUp() override {
        journal.clear();
        world.time().fixedDeltaTime = kStep;
    }
    // One frame carrying exactly one physics step.
    void steps(int n = 1) {
        for (int i = 0; i < n; ++i) world.step(kStep);
    }
    std::vector<std::string> take() {
        std::vector<std::string> out;
        out.swap(journal);
        return out;
    }

    GameObject& box(const std::string& name, glm::vec3 position, glm::vec3 size = glm::vec3(1.0f),
                    bool trigger = false) {
        GameObject& go = world.createObject(name);
        go.transform().setPosition(position);
        auto* c = go.AddComponent<BoxCollider>();
        c->size = size;
        c->isTrigger = trigger;
        return go;
    }
    GameObject& zone(const std::string& name, glm::vec3 position, glm::vec3 size = glm::vec3(2.0f)) {
        GameObject& go = box(name, position, size, true);
        go.AddComponent<ContactLog>();
        return go;
    }
    // A kinematic capsule, like the robot's character body.
    GameObject& robot(const std::string& name, glm::vec3 position) {
        GameObject& go = world.createObject(name);
        go.transform().setPosition(position);
        auto* c = go.AddComponent<CapsuleCollider>();
        c->radius = 0.4f;
        c->height = 1.8f;
        go.AddComponent<Rigidbody>()->setIsKinematic(true);
        go.AddComponent<ContactLog>();
        return go;
    }
    Rigidbody& dynamicBox(const std::string& name, glm::vec3 position, glm::vec3 size = glm::vec3(1.0f)) {
        GameObject& go = box(name, position, size);
        return *go.AddComponent<Rigidbody>();
    }
    GameObject& ground() { return box("ground", {0, -0.5f, 0}, {40, 1, 40}); }
};

}  // namespace physics_test
