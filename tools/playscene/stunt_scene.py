"""The Mega Ramp part of the play scene: what the mode set-up (CheckForMode)
switches on in mode 3 only.

    objects, mega_ramp_things = stunt_scene.build()

"StuntMode" (a world group, off until CheckForMode switches it on) holds the
stunt level controller StuntGameManager with its places (RoboPos0,
CarPos0..10, EndPointPos0..9), the twelve stunt cars, the goal zone with its
celebration and final camera, the diving opening and its landing set-up,
the dummy cars, the pick-a-car barrier, the ten music objects and the
robot's stunt look (StuntRoboTextures). "StuntHUD" (a canvas) holds the
car's driving buttons, the respawn, reverse-camera and music buttons and
the pick-a-car prompt. The robot is the play scene's HeroRobot; its on-foot
controls and camera are the rescue HUD's (HUD/PlayerCanvas, PlayerCamera),
the car's camera is VehicleCamera.
"""

import math

from . import music, robot, stunt_cars, stunt_courses as sc
from .hud import (BLUE, BOTTOM_LEFT_GROUP, CREAM, GOLD, GREEN, PLATE, RED, TOP_GROUP, WHITE, avoid, fill, hold_button,
                  image, node, place, tap_button, text)
from .parts import EFFECTS, VEHICLES, ZONES, comp, group, instance, obj, r3, trigger_box

ROOT = "StuntMode"
HUD = "StuntHUD"
RESPAWN_KEY = "Q"


def look_rot(frm, to):
    """Euler angles (degrees) of a camera at `frm` looking at `to`."""
    dx, dy, dz = (to[i] - frm[i] for i in range(3))
    yaw = math.degrees(math.atan2(dx, dz))
    pitch = -math.degrees(math.atan2(dy, math.hypot(dx, dz)))
    return (round(pitch, 3), round(yaw, 3), 0)


def camera(name, pos, at, depth, active=False):
    return obj(name, pos, look_rot(pos, at), active=active, components=[
        comp("Camera", fieldOfView=60, nearClipPlane=0.3, farClipPlane=500, depth=depth),
        comp("camera_quality_set"),
        comp("OffObjects", objects=["Main Camera"])])


def places():
    ends = [sc.build(i)[1] for i in range(10)]
    items = [obj("RoboPos0", sc.world(sc.ROBOT_START))]
    items += [obj(f"CarPos{i}", sc.world(p)) for i, p in enumerate(sc.CAR_PLACES)]
    items += [obj(f"EndPointPos{i}", sc.world((x, y, z)), (0, yaw, 0)) for i, (x, y, z, yaw) in enumerate(ends)]
    return group("Places", items)


def goal():
    """The goal zone: the car that drives in is parked in its middle."""
    post = {"color": "#14213d"}
    check = {"color": "#ffffff", "texture": "checker:#111111:#ffffff:8"}
    return obj("StuntGoal", sc.world((0, sc.DECK_Y, 200)), layer=ZONES, components=[
        trigger_box((11, 5, 9), (0, 2.5, 0)),
        comp("EndPointCheck", particles=f"{ROOT}/StuntGoal/Celebration", finalCam=f"{ROOT}/StuntGoal/FinalCam",
             endCarPos=f"{ROOT}/StuntGoal/EndCarPos"),
    ], children=[
        obj("EndCarPos", (0, 0.1, 0)),
        obj("PostL", (-6.2, 3.5, 0), scale=(0.6, 7, 0.6), components=[comp("MeshFilter", mesh="box"),
                                                                    comp("MeshRenderer", material=post)]),
        obj("PostR", (6.2, 3.5, 0), scale=(0.6, 7, 0.6), components=[comp("MeshFilter", mesh="box"),
                                                                   comp("MeshRenderer", material=post)]),
        obj("Flag", (0, 7.2, 0), scale=(13, 1.4, 0.3), components=[comp("MeshFilter", mesh="box"),
                                                                   comp("MeshRenderer", material=check)]),
        obj("Floor", (0, 0.03, 0), scale=(10, 0.04, 5), components=[comp("MeshFilter", mesh="box"),
                                                                    comp("MeshRenderer", material=check)]),
        obj("Celebration", (0, 7.5, 0), layer=EFFECTS, active=False, components=[
            comp("ParticleSystem", playOnAwake=True, looping=True, emissionRate=90, maxParticles=300,
                 startLifetime=2.2, startSpeed=7, startSize=0.3, startColor="#ffd166", coneAngle=50, radius=5,
                 gravityModifier=0.4, seed=31),
            comp("MeshRenderer", material="Confetti")]),
        camera("FinalCam", (7, 3.2, 11), (0, 1.2, 0), 3),
    ])


def diving():
    """The diving opening (levels 0, 3, 6 and 7): an air ambulance flies in
    over the start deck while the camera drifts; the robot drops out of it
    and lands on the deck, where its landing starts the level."""
    rx, ry, rz = sc.world(sc.ROBOT_START)
    hover = (rx, ry + 30, rz)
    cam_at = (rx + 16, ry + 26, rz - 22)
    rig = obj("DivingRig", components=[
        comp("DivingCam", robot=f"{ROOT}/StuntLanding/DiverRobot", landing=f"{ROOT}/StuntLanding",
             ambulance=f"{ROOT}/StuntDiving/DivingRig/DivingAmbulance",
             cam=f"{ROOT}/StuntDiving/DivingRig/DivingCamera")],
        children=[
            camera("DivingCamera", cam_at, (rx, ry + 24, rz), 2, active=True),
            instance("HeliAmbulance", "DivingAmbulance", (hover[0], hover[1], hover[2] - 52), overrides=[
                {"path": "Pad", "active": False}, {"path": "PadH", "active": False}]),
        ])
    return group("StuntDiving", [rig], active=False)


def landing():
    rx, ry, rz = sc.world(sc.ROBOT_START)
    diver = obj("DiverRobot", (rx, ry + 27, rz), active=False, components=[
        comp("CapsuleCollider", radius=0.45, height=2.6, center=[0, 1.3, 0]),
        comp("Rigidbody", mass=120, angularDrag=5, constraints=112),
        comp("Animator", controller="Robot"),
        comp("Landing", heroAnim={"path": f"{ROOT}/StuntLanding/DiverRobot", "component": "Animator"}),
    ], children=robot.figure())
    destiny = obj("Destiny", (rx, ry, rz), tag="Destiny", layer=ZONES,
                  components=[trigger_box((5, 2, 5), (0, 1, 0))])
    return group("StuntLanding", [
        camera("LandingCamera", (rx + 10, ry + 2.5, rz + 18), (rx, ry + 9, rz), 2, active=True),
        diver, destiny], active=False)


def dummies():
    out = []
    for i, (x, yaw) in enumerate(((-8.0, 20.0), (8.0, -20.0), (0.0, 180.0))):
        z = -18.0 if i < 2 else -19.5
        out.append(instance("SportsCar", f"DummyCar{i + 1}", sc.world((x, sc.DECK_Y, z)), (0, yaw, 0)))
        out[-1]["overrides"] = [{"path": "", "components": [{"type": "ResetCarPos", "add": True}]}]
    return out


def block():
    return obj("BlockCollider", sc.world((0, sc.DECK_Y, 8.3)), active=False, children=[
        obj("Wall", (0, 0.7, 0), scale=(22, 1.4, 0.5), components=[
            comp("MeshFilter", mesh="box"), comp("MeshRenderer", material={"color": "#e63946"}),
            comp("BoxCollider")]),
        obj("Stripe", (0, 1.0, -0.26), scale=(22, 0.3, 0.02), components=[
            comp("MeshFilter", mesh="box"), comp("MeshRenderer", material={"color": "#ffffff"})]),
    ])


def stunt_music():
    return group("StuntMusic", [obj(f"StuntMusic{i:02d}", active=False, components=[
        comp("AudioSource", clip=music.clip_name((i * 3 + 1) % 20), loop=True, playOnAwake=True, volume=0.45)])
        for i in range(10)])


ROBOT_LOOKS = [
    ("stripes:#2f6fd8:#ffd166:6", "solid:#c8d0d8"),
    ("stripes:#e63946:#f1faee:4", "checker:#f1faee:#e63946:4"),
    ("hstripes:#2a9d8f:#e9c46a:5", "solid:#e9c46a"),
    ("checker:#9b5de5:#fee440:6", "solid:#fee440"),
    ("noise:#ff6d00:#ffd166:7", "stripes:#222222:#ff6d00:4"),
]


def hud():
    def drive(op):
        return {"target": f"{HUD}/CarCanvas", "component": "DrivingButtons", "operation": op}

    def stunt(op):
        return {"target": f"{ROOT}/StuntGameManager", "component": "StuntGameManager", "operation": op}

    car_canvas = node("CarCanvas", [fill(), {"type": "DrivingButtons"}], [
        hold_button("LeftButton", "< LEFT", place((0, 0), (30, 30), (150, 150)), CREAM, [drive("LeftOn")],
                    [drive("LeftOff")], moves=avoid("Up", BOTTOM_LEFT_GROUP)),
        hold_button("RightButton", "RIGHT >", place((0, 0), (200, 30), (150, 150)), CREAM, [drive("RightOn")],
                    [drive("RightOff")], moves=avoid("Up", BOTTOM_LEFT_GROUP)),
        hold_button("BrakeButton", "BRAKE", place((1, 0), (-200, 30), (150, 120)), RED, [drive("BrakeOn")],
                    [drive("BrakeOff")], ink=WHITE),
        hold_button("GasButton", "GAS", place((1, 0), (-30, 30), (150, 170)), GREEN, [drive("GasOn")],
                    [drive("GasOff")], ink=WHITE, size=36),
    ], active=False)
    buttons = node("StuntButtons", [fill()], [
        tap_button("MusicButton", "NEXT SONG", place((1, 1), (-146, -20), (124, 64)), CREAM, [stunt("ShuffleSound")],
                   size=22, moves=avoid("Down", TOP_GROUP)),
        # A column under PAUSE, clear of the tip line and of the pick-a-car prompt.
        tap_button("RespawnButton", "RESPAWN", place((1, 1), (-20, -160), (170, 64)), GOLD, [stunt("RespawnVehicle")],
                   key=RESPAWN_KEY, size=26, moves=avoid("Down", TOP_GROUP)),
        tap_button("ReverseCamButton", "REAR VIEW", place((1, 1), (-20, -236), (170, 64)), BLUE,
                   [stunt("ReverseCamera")], ink=WHITE, size=24, moves=avoid("Down", TOP_GROUP)),
    ], active=False)
    prompt = node("PickCarText", [place((0.5, 1), (0, -150), (620, 60)), image(PLATE, catches=False),
                                  avoid("Down", TOP_GROUP)], [
        node("Text", [fill(6), text("Walk to a car to drive it!", 30, GOLD, fit=True)])], active=False)
    return node(HUD, [{"type": "RectTransform"}, {"type": "Canvas", "fields": {"sortingOrder": 1}}],
                [car_canvas, buttons, prompt], active=False)


def build():
    cars = [instance(f"StuntCar{i}", f"StuntCar{i}", sc.world(sc.CAR_PLACES[0]), active=False) for i in range(12)]
    place_paths = f"{ROOT}/Places/"
    manager = obj("StuntGameManager", components=[comp(
        "StuntGameManager",
        cars=[f"{ROOT}/StuntCars/StuntCar{i}" for i in range(12)],
        robot="HeroRobot", endPoint=f"{ROOT}/StuntGoal", landing=f"{ROOT}/StuntLanding",
        diving=f"{ROOT}/StuntDiving",
        dummyCar1=f"{ROOT}/DummyCars/DummyCar1", dummyCar2=f"{ROOT}/DummyCars/DummyCar2",
        dummyCar3=f"{ROOT}/DummyCars/DummyCar3",
        pickCarText=f"{HUD}/PickCarText", blockCollider=f"{ROOT}/BlockCollider",
        roboControlles=["HUD/PlayerCanvas", "PlayerCamera", "HUD/TouchPad"],
        carControlles=["VehicleCamera", f"{HUD}/CarCanvas"],
        otherBts=[f"{HUD}/StuntButtons"],
        roboPos=[place_paths + "RoboPos0"],
        carPos=[place_paths + f"CarPos{i}" for i in range(11)],
        endPointPos=[place_paths + f"EndPointPos{i}" for i in range(10)],
        time=sc.TIME_LIMITS,
        sounds=[f"{ROOT}/StuntMusic/StuntMusic{i:02d}" for i in range(10)])])
    looks = obj("StuntRobotLook", components=[comp(
        "StuntRoboTextures", bodyMat="RobotBlue", headMat="RobotSilver",
        bodyTextures=[b for b, _ in ROBOT_LOOKS], headTextures=[h for _, h in ROBOT_LOOKS],
        textureIndex=[0, 1, 2, 3, 4, 1, 2, 3, 4, 0])])
    mode = group(ROOT, [
        manager, places(), group("StuntCars", cars, layer=VEHICLES), goal(), diving(), landing(),
        group("DummyCars", dummies(), layer=VEHICLES), block(), stunt_music(), looks,
    ], active=False)
    return [mode, hud()], [ROOT, HUD]


def templates():
    """The car templates and course resources: (folder, name, tree, note)."""
    out = []
    for i in range(12):
        out.append(("templates", f"StuntCar{i}", stunt_cars.template(i),
                    f"stunt car {i} ({stunt_cars.NAMES[i]}) of Mega Ramp mode."))
    for i in range(10):
        out.append(("resources", f"Level{i}", sc.build(i)[0], f"the ramp course of Mega Ramp level {i + 1}."))
    return out
