#pragma once
// Written by tools/gen_play_scene.py from tools/playscene/levels.py
// (LEVEL1_ROBOT_SPOT): edit it there and run the generator again.
// Where two steps of City level 1 put the robot, beside the ambulance
// stopped at the crash on the highway (world x and z; it stands on the ground).

namespace game {

inline constexpr float kCity1RobotSpotX = -352.5605f;
inline constexpr float kCity1RobotSpotZ = 162.9621f;

}  // namespace game
