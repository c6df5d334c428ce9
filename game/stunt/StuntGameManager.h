#pragma once
// The stunt level controller of Mega Ramp mode. On its first frame it brings
// in the stored level's course (the resource "Level" + index), picks the
// stored stunt car, starts the level's music and decides how the level
// opens: a diving opening (levels 0, 3, 6 and 7; the robot's landing calls
// StartGame), or StartGame at once. StartGame places the robot, the car and
// the goal; levels 2, 5 and 9 start in the car, levels 1, 4 and 8 offer two
// more cars to pick from, the others let the robot walk to the stunt start.
// TransformIntoCar turns the robot into the chosen car and hands the player
// the car's controls. The in-level buttons respawn the car, reverse the
// camera and change the music.
//
// The stored level and car come through Progress, with one log line for a
// value out of range: a level outside 0..9 is brought to the nearest end (a
// stored 14 plays level 10), a car outside 0..11 reads as car 0. Every list
// read here is checked against its length as well.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
#include "game/Layer.h"

namespace game {

class StuntGameManager : public Behaviour {
public:
    static constexpr int kCarPlaces = 11;  // carPos 0..9 by level, 10: the second car's place

    // The single instance, set on creation.
    static Handle<StuntGameManager> instance;

    std::vector<Handle<GameObject>> cars;  // the twelve stunt cars, by car index
    Handle<GameObject> mainCar;            // the car the player drives
    Handle<GameObject> drivingCar2;        // second car offered on pick-a-car levels
    Handle<GameObject> drivingCar3;        // third car offered on pick-a-car levels
    Handle<GameObject> robot;
    Handle<GameObject> endPoint;  // the goal zone
    Handle<GameObject> landing;   // the landing set-up of the diving openings
    Handle<GameObject> diving;    // the diving opening
    Handle<GameObject> dummyCar1, dummyCar2, dummyCar3;
    Handle<GameObject> pickCarText;
    Handle<GameObject> blockCollider;
    std::vector<Handle<GameObject>> roboControlles;
    std::vector<Handle<GameObject>> carControlles;  // element 0 carries the vehicle camera
    std::vector<Handle<GameObject>> otherBts;
    std::vector<Handle<Transform>> roboPos;
    std::vector<Handle<Transform>> carPos;
    std::vector<Handle<Transform>> endPointPos;
    std::vector<float> time;  // time limit of each level, seconds
    std::vector<Handle<GameObject>> sounds;
    int currentLevel = 0;  // the level index, 0 to 9
    int soundCounter = 0;
    Handle<Transform> respawnPosition;
    Handle<Transform> car2Pos, car3Pos;
    Handle<GameObject> lvl;  // the copy of the level's course

    void Awake() override;
    void Start() override;

    void StartGame();
    void TransformIntoCar();
    void OnRoboControlles();
    void OnCarControlles();
    void ShowControlles();
    void HideControlles();
    void RespawnVehicle();
    void ReverseCamera();
    void ShuffleSound();

    // Levels that open with the robot diving in, and those that start in the car.
    static bool opensByDiving(int level) { return level == 0 || level == 3 || level == 6 || level == 7; }
    static bool startsInCar(int level) { return level == 2 || level == 5 || level == 9; }
    static bool isPickACarLevel(int level) { return level == 1 || level == 4 || level == 8; }

private:
    void offerCars();
    GameObject* car(int index);
    Transform* carPlace(int index);
};

}  // namespace game
