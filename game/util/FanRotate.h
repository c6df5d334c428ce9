#pragma once
// A fan's blades: turns its object by `speed` degrees every frame about its
// own right, up or forward axis. The turn does not follow the frame time, so
// the spin rate follows the frame rate (2 degrees a frame is 120 degrees a
// second at 60 frames per second).
#include "engine/core/Component.h"

#include <string>
#include <utility>
#include <vector>

#include "game/Layer.h"

namespace game {

class FanRotate : public Behaviour {
public:
    enum class Axis { X = 0, Y = 1, Z = 2 };

    Axis RotateAxis = Axis::X;
    float speed = 0.0f;  // degrees per frame

    void Update() override;
};

const std::vector<std::pair<std::string, int>>& hrEnumTable(FanRotate::Axis*);

}  // namespace game
