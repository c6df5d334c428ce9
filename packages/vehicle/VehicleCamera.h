#pragma once
// The driving camera: follows a car from behind and above, looking at a
// point over it, gliding after it (smoothing 0 keeps it locked). Without a
// target of its own it follows the player vehicle (VehicleRegistry). When
// the followed car has its reverse-camera flag set and drives backwards, the
// camera swings round to look the way the car goes.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "packages/character/FieldChecks.h"

#include <glm/glm.hpp>

namespace engine {
class GameObject;
}  // namespace engine
#include "packages/Layer.h"

namespace packages {

class VehicleController;

class VehicleCamera : public Behaviour {
public:
    Handle<GameObject> target;
    float distance = 7.0f;
    float height = 2.5f;             // above the car's origin
    float lookHeight = 1.0f;         // the point looked at, above the car's origin
    float positionSmoothing = 6.0f;  // per second; 0 keeps it locked to the car
    float turnSmoothing = 4.0f;      // per second, for swinging round behind the car

    void setTarget(GameObject* car);
    // The object followed now (the target, or the player vehicle's).
    GameObject* followed() const;
    // Jumps behind the car at once.
    void Snap();
    // Whether it is looking back for a reversing car.
    bool lookingBack() const { return lookingBack_; }

    void OnEnable() override;
    void LateUpdate() override;

private:
    void place(float dt, bool snap);

    FieldChecks checks_{*this};
    float yaw_ = 0.0f;  // degrees
    glm::vec3 position_{0.0f};
    bool placed_ = false;
    bool lookingBack_ = false;
    const GameObject* last_ = nullptr;
};

}  // namespace packages
