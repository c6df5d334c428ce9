"""The 20 rescue levels: where each one happens, what lies there, the lines
the player reads, and the level entries (AmbulanceLevels) of the rescue
controller that point at all of it.

Each level is a group "Levels/LevelNN" (NN = LevelCount + 1) holding
  Points       the poses the controller reads: VehiclePoint (start),
               PatientPoint (the accident zone), PickPoint (where the
               ambulance parks), HospitalPoint, WorkingPoint0.. and, on
               level 10, the placing spots Vlc0..2;
  Site         what is at the accident: the patient, the wrecks, the fires
               (the entry's Objects), shown when the level opens;
  GamePlay     bystanders and cones, shown when play starts;
  WayToPick,   route markers along the roads to the accident and to the
  WaytoDrop    hospital, shown by the steps;
  CutScene     the opening scene: on a City level one of the six scripted
               scenes (CITY_CUT_SCENES, tools/playscene/cutscenes.py) with its
               call, or a disaster (CITY_DISASTERS, disaster_scenes.py); on a
               Jungle level an animal or predator scene (JUNGLE_SCENES,
               jungle_scenes.py); it shows the Site;
  InstructionVoice  the voice-over of the instruction panel.

A working point's yaw is the way the robot faces while it works there (the
zone pins it to that pose); the thing it works on lies just ahead of it.
Ambulances park with the heading the door step turns them to, so nothing
jumps when the robot boards.
"""

import math

from . import cutscenes, disaster_scenes, jungle_scenes, people, props
from . import worldmap as wm
from .parts import CHARACTERS, PROPS, ZONES, comp, dist, forward, group, mesh, obj, offset, r3, yaw_toward

# Where the levels start and end.
CITY_START = (66.0, 60.5, -90.0)        # the ambulance leaves the hospital heading west
JUNGLE_START = (-182.0, -18.0, -90.0)   # the ambulance before the jungle gate, heading into the jungle
ROBOT_START = (66.8, 67.0, -100.0)      # the robot by the hospital's canopy, on the levels on foot
CITY_DROP = (74.0, 62.5, -90.0)         # the hospital's drop bay
JUNGLE_DROP = (-215.0, -41.0, 180.0)    # the jungle clinic's yard
RANGER_DROP = (-396.0, -62.0, -90.0)    # in front of the ranger station
FIRST_AID_DROP = (-422.0, 20.0, -90.0)  # in front of the first-aid post



def _on_highway(along, side):
    """A point `along` (0..1) of the way from the highway's bend to its end,
    `side` metres to the right of the way out of town."""
    (ax, az), (bx, bz) = wm.POINTS["HighwayBend"], wm.POINTS["HighwayEnd"]
    dx, dz = bx - ax, bz - az
    length = math.hypot(dx, dz)
    ux, uz = dx / length, dz / length
    return (round(ax + dx * along + uz * side, 4), round(az + dz * along - ux * side, 4))


# The robot's spot on the first city level, where two of its steps put it
# beside the ambulance: half way along the highway, so that the ambulance
# stops in the inner lane and the wrecked car lies on the road's outer lane.
# The step script reads it from the header gen_play_scene.py writes
# (game/rescue/City1Spot.h).
LEVEL1_ROBOT_SPOT = _on_highway(0.5, 0.7)

# The ambulance's door points in its own frame (side, ahead): see vehicles.py.
DOOR_SIDE, DOOR_BACK, DOOR_DRIVER = (2.45, -0.8), (0.0, -4.1), (-2.3, 1.9)
# How far behind the parking place the accident zone lies, along the road.
ZONE_BEHIND = 5.0


# Which of the City cut scenes (CutScene1..CutScene6) opens each City level,
# by LevelCount: the crashes open with the car crash (4), the heart attack
# with the man collapsing (5), the vehicles on fire with the truck and car
# (3), the knocked-down cyclist and the fall from the scaffolding with the
# street scene (2), the stall fire with the explosion (1), the two smaller
# accidents on foot with the instruction alone (6).
CITY_CUT_SCENES = [4, 5, 3, 6, 2, 1, 6, 2, 4, 3]

# The four City levels that open with a disaster (disaster_scenes.py) in
# place of their City cut scene, by LevelCount: the fall in the park with the
# worker's shock on the power tower, the fall from the scaffolding with the
# falling man, the motorbike crash with the gunman, the tanker fire with the
# bomb attack.
CITY_DISASTERS = {6: "tower", 7: "fall", 8: "shooting", 9: "bombs"}

# The animal or predator scene (jungle_scenes.py) that opens each Jungle
# level, by LevelCount; on level 16 the chase comes with the tiger's roar
# over lowered music (JungleCutSceneTwo).
JUNGLE_SCENES = {10: "chase", 11: "sheep", 12: "dogattack", 13: "croco", 14: "bear", 15: "dog", 16: "chase",
                 17: "hunter", 18: "fight", 19: "dying"}
JUNGLE_ROAR = 16


def wrap(a):
    a = (a + 180.0) % 360.0 - 180.0
    return 180.0 if a == -180.0 else a


class Level:
    def __init__(self, n, title, area, kind):
        self.n = n                  # LevelCount
        self.title = title
        self.area = area            # "city" or "jungle"
        self.kind = kind            # "drive", "foot" or "carry"
        self.start = None           # (x, z, yaw)
        self.pick = None            # (x, z, yaw): where the ambulance parks
        self.hospital = None        # (x, z, yaw)
        self.wps = []               # working points (x, z, yaw)
        self.vlc = []               # placing spots (x, z, yaw)
        self.patient = None         # (x, y, z, yaw) of the lying figure
        self.look = None
        self.site = []              # objects at the accident
        self.objects = []           # names (in Site) of the entry's Objects, in order
        self.gameplay = []          # objects shown at play start
        self.instruction = ""
        self.lines = {}             # step counter -> line
        self.max_n = 0

    @property
    def name(self):
        return f"Level{self.n + 1:02d}"

    @property
    def path(self):
        return "Levels/" + self.name

    def patient_ahead_of(self, wp, gap=1.1, lift=0.15):
        """The patient lies `gap` ahead of working point `wp`, across the
        robot's way."""
        x, z, yaw = wp
        fx, fz = forward(yaw)
        px, pz = x + fx * gap, z + fz * gap
        self.patient = (px, wm.ground_height(px, pz) + lift, pz, yaw)

    def wp_before(self, target, yaw, gap=1.1):
        """The working point `gap` before `target` (x, z), facing `yaw`."""
        fx, fz = forward(yaw)
        return (target[0] - fx * gap, target[1] - fz * gap, yaw)


def at(x, z, lift=0.0):
    return (x, wm.ground_height(x, z) + lift, z)


def bystanders(lv, specs):
    """People standing by the patient: (side, ahead, shirt, pose) relative to
    the patient's pose (ahead = further from the robot's working point)."""
    px, _, pz, yaw = lv.patient
    out = []
    for i, (side, ahead, shirt, pose) in enumerate(specs):
        x, z = offset((px, pz), yaw, side, ahead)
        out.append(people.bystander(f"Bystander{i}", at(x, z), yaw_toward((x, z), (px, pz)), shirt,
                                    skin=["Skin", "SkinMid", "SkinDark"][(lv.n + i) % 3], pose=pose))
    return out


# ----------------------------------------------------------------- the city

def level0():
    lv = Level(0, "City 1: the crash on the highway", "city", "drive")
    yaw = -60.9948
    # Park so that the robot's spot of the step script is by the side hatch
    # and the back door.
    rx, rz = LEVEL1_ROBOT_SPOT
    sx, sz = offset((0, 0), yaw, 2.2, -3.0)
    px, pz = rx - sx, rz - sz
    lv.start, lv.pick, lv.hospital = CITY_START, (px, pz, yaw), CITY_DROP
    # The car hit a lamp post on the right shoulder, its nose to the west.
    car_yaw = -97.7
    wx, wz = offset((px, pz), yaw, 5.2, 12.0)
    door = offset((wx, wz), car_yaw, -0.95, 0.3)
    wp_yaw = car_yaw + 90.0          # facing the car's left side
    wp = (door[0] - forward(wp_yaw)[0] * 1.2, door[1] - forward(wp_yaw)[1] * 1.2, wrap(wp_yaw))
    lv.wps = [wp]
    cx, cz = offset((wx, wz), car_yaw, 0.0, -0.3)
    lv.patient = (cx, 0.98, cz, car_yaw + 90)
    lv.look = people.look(0)
    paint = "#3d7dd8"
    lv.site = [
        props.wreck("Wreck", at(wx, wz), car_yaw, paint),
        props.wreck_door("Door", at(door[0], door[1], 0.25), car_yaw, paint),
        props.jammed_bar("JammedFrame", at(*offset((wx, wz), car_yaw, -1.0, 0.3)), car_yaw),
        props.cut_bar("CutFrame", at(*offset(door, wp_yaw, 0.8, -0.7)), car_yaw),
        props.warning_light("Triangle", at(*offset((px, pz), yaw, 4.0, 2.0))),
    ]
    lv.objects = ["Door", "Wreck", "JammedFrame", "CutFrame"]
    lv.instruction = ("A car has hit a lamp post on the highway out of town. The driver is trapped behind a jammed "
                      "door. Drive out there, cut the door open and bring the driver to the hospital.")
    lv.lines = {
        0: "Drive the ambulance to the crash on the highway",
        1: "Walk to the marker at the car's door and tap PULL",
        2: "The door is stuck: walk to the ambulance's side hatch and tap GRAB",
        3: "Tap PICK UP to take the rescue cutter",
        4: "Back to the car's door: tap CUT to cut it open",
        5: "Tap LIFT to lift the driver out",
        6: "Carry the driver to the back of the ambulance and tap STRETCHER",
        7: "Walk to the driver's door, tap DOOR and drive to the hospital",
    }
    return lv


def highway_works():
    """The road works on the highway's outer lane, between the ambulance's
    parking place of City level 1 and the wrecked car: the pillar stands
    in the robot's way there, so OffPillar takes it away on that level
    ("CurrentLevel" 0); on every other level it stays."""
    px, pz, yaw = level0().pick
    x, z = offset((px, pz), yaw, 3.6, 6.5)
    return obj("HighwayWorks", layer=PROPS, components=[comp("OffPillar", pillar="HighwayWorks/Pillar")],
               children=[props.road_works_pillar("Pillar", at(x, z), yaw)])


def level1():
    lv = Level(1, "City 2: a heart attack on the crossing", "city", "foot")
    lv.start, lv.hospital = ROBOT_START, CITY_DROP
    wp = (39.2, 59.25, 133.0)
    lv.wps = [wp]
    lv.patient_ahead_of(wp)
    lv.look = people.look(1)
    lv.site = [props.zebra("Crossing", (40.0, 60.0), along_x=True, length=9.5),
               props.crate("ShoppingBag", at(41.6, 57.2), 20, 0.4, "ArrowYellow")]
    lv.gameplay = bystanders(lv, [(1.6, 1.4, "#8ecae6", "Phone"), (-1.4, 1.8, "#ffafcc", "Idle")])
    lv.instruction = ("A man has collapsed on the zebra crossing just down the street from the hospital. His heart "
                      "has stopped! Run to him, bring him round and carry him to the hospital.")
    lv.lines = {
        0: "Run to the man on the zebra crossing",
        1: "Run to the man on the zebra crossing and tap SIT UP",
        2: "Hold PUMP HEART until the bar is full",
        3: "He is breathing again: tap STAND UP",
        4: "Carry him to the hospital",
        5: "Carry him to the hospital's drop bay, follow the arrow",
    }
    return lv


def level2():
    lv = Level(2, "City 3: two vehicles on fire", "city", "drive")
    lv.start, lv.pick, lv.hospital = CITY_START, (-59.5, -35.0, 0.0), CITY_DROP
    # The two vehicles burn in the side street east of the crossing, out of
    # the way the ambulance comes and goes.
    fire0, fire1 = (-48.5, -18.0), (-41.0, -22.5)
    wp0 = lv.wp_before(fire0, 45.0, 3.2)
    wp1 = lv.wp_before(fire1, 95.0, 3.2)
    wp2 = lv.wp_before((-56.5, -27.5), 12.0)
    lv.wps = [wp0, wp1, wp2]
    lv.patient_ahead_of(wp2)
    lv.look = people.look(2)
    lv.site = [
        props.van("BurningVan", at(fire0[0] + 1.5, fire0[1] + 0.3), 80, "#e9c46a", burnt=True),
        props.car("BurningCar", at(fire1[0] + 1.2, fire1[1] - 0.2), 100, "#6a994e", burnt=True),
        props.fire("Fire0", at(fire0[0], fire0[1], 0.9), size=1.1, seed=2),
        props.fire("Fire1", at(fire1[0], fire1[1], 0.6), size=1.0, seed=3),
    ]
    lv.objects = ["Fire0", "Fire1"]
    lv.gameplay = bystanders(lv, [(1.8, 2.2, "#ffb703", "Phone")])
    lv.instruction = ("A delivery van and a car are on fire after a crash on the west side, and the van's driver "
                      "is lying hurt on the road. Put out both fires, then look after the driver.")
    spray = "Hold SPRAY until the fire is out"
    lv.lines = {
        0: "Drive the ambulance to the burning vehicles",
        1: "Walk to the ambulance's side hatch and tap GRAB",
        2: "Tap PICK UP to take the fire extinguisher",
        3: "Walk to the marker in front of the burning van",
        4: spray,
        5: "One fire is out! Walk to the marker by the burning car",
        6: spray, 7: spray, 8: spray,
        9: "Both fires are out! Walk to the injured driver",
        10: "Tap SIT UP to check on the driver",
        11: "Hold PUMP HEART until the bar is full",
        12: "Tap STAND UP to help the driver up",
        13: "Take the driver to the ambulance",
        14: "At the back of the ambulance: tap STRETCHER",
        15: "Walk to the driver's door, tap DOOR and drive to the hospital",
    }
    return lv


def on_foot(n, title, wp, look_index, site, gameplay_specs, instruction, who, where):
    lv = Level(n, title, "city", "foot")
    lv.start, lv.hospital = ROBOT_START, CITY_DROP
    lv.wps = [wp]
    lv.patient_ahead_of(wp)
    lv.look = people.look(look_index)
    lv.site = site
    lv.gameplay = bystanders(lv, gameplay_specs)
    lv.instruction = instruction
    lv.lines = {
        0: f"Run to the {who} {where}",
        1: f"Run to the {who} {where} and tap SIT UP",
        2: f"Tap STAND UP to help the {who} up",
        3: f"Carry the {who} to the hospital",
        4: f"Carry the {who} to the hospital's drop bay, follow the arrow",
    }
    return lv


def level3():
    return on_foot(3, "City 4: a fainting on the corner", (62.47, 35.0, -25.0), 3,
                   [props.crate("Handbag", at(63.5, 37.4), 35, 0.35, "BrickRed")],
                   [(1.5, 1.5, "#bde0fe", "Idle")],
                   "An elderly woman has fainted on the street corner south of the hospital. Run over, help her "
                   "up and carry her to the hospital.", "woman", "on the corner")


def level6():
    return on_foot(6, "City 7: a fall in the park", (53.5, 12.55, -66.0), 6,
                   [props.crate("Skateboard", at(51.4, 14.6), 60, 0.25, "AmbulanceOrange")],
                   [(1.6, 1.2, "#caffbf", "Idle"), (-1.5, 1.6, "#ffd6a5", "Phone")],
                   "A worker got a shock on the power tower at the corner of the park and fell. He cannot get "
                   "up. Run to him, check him over and carry him to the hospital.", "worker", "in the park")


def standard(n, title, area, pick, hospital, wp_yaw, patient_at, look_index, site, gameplay_specs, instruction,
             who, where, drive_to, objects=()):
    """The standard road: sit up, stand up, the back doors, the stretcher,
    the driver's door."""
    lv = Level(n, title, area, "drive")
    lv.start = CITY_START if area == "city" else JUNGLE_START
    lv.pick, lv.hospital = pick, hospital
    wp = lv.wp_before(patient_at, wp_yaw)
    lv.wps = [wp]
    lv.patient_ahead_of(wp)
    lv.look = people.look(look_index)
    lv.site = site
    lv.objects = list(objects)
    lv.gameplay = bystanders(lv, gameplay_specs)
    lv.instruction = instruction
    lv.lines = {
        0: f"Drive the ambulance to the {who} {where}",
        1: f"Walk to the marker beside the {who} and tap SIT UP",
        2: f"Tap STAND UP to help the {who} up",
        3: f"Carry the {who} to the ambulance",
        4: "At the back of the ambulance: tap GRAB to open the doors",
        5: f"Tap STRETCHER to lay the {who} in the ambulance",
        6: f"Walk to the driver's door, tap DOOR and drive to {drive_to}",
    }
    return lv


def level4():
    site = [props.car("Car", at(-9.0, -58.5), -90, "#e76f51", hazard=True),
            props.bicycle("Bicycle", at(-1.0, -63.8), 30)]
    return standard(4, "City 5: a cyclist knocked down", "city", (10.0, -59.5, -83.0), CITY_DROP, 12.0,
                    (-3.0, -61.5), 4, site, [(1.8, 1.0, "#264653", "Phone")],
                    "A car has knocked a cyclist off her bike at the south crossing. She is hurt and lying on the "
                    "road. Drive there, help her up and bring her to the hospital.",
                    "cyclist", "at the south crossing", "the hospital")


def level5():
    lv = Level(5, "City 6: a fire at the food stall", "city", "drive")
    lv.start, lv.pick, lv.hospital = CITY_START, (-40.0, 19.5, 90.0), CITY_DROP
    fire = (-28.0, 13.5)
    wp1 = lv.wp_before(fire, 150.0, 3.2)
    wp0 = lv.wp_before((-18.0, 20.5), 90.0)
    lv.wps = [wp0, wp1]
    lv.patient_ahead_of(wp0)
    lv.look = people.look(5, shirt="#ffffff")
    lv.site = [
        obj("FoodStall", at(fire[0], fire[1] - 1.0), (0, 180, 0), layer=PROPS, children=[
            mesh("Counter", "box", (0, 0.55, 0), (3.0, 1.1, 1.2), "WoodPlank", layer=PROPS),
            mesh("Awning", "box", (0, 2.4, 0.2), (3.4, 0.08, 1.8), "CrossRed", rot=(8, 0, 0), layer=PROPS),
            mesh("PoleL", "box", (-1.5, 1.2, 0.9), (0.08, 2.4, 0.08), "Metal", layer=PROPS),
            mesh("PoleR", "box", (1.5, 1.2, 0.9), (0.08, 2.4, 0.08), "Metal", layer=PROPS),
            mesh("Grill", "box", (0, 1.15, 0), (1.6, 0.12, 0.8), "DarkTrim", layer=PROPS)]),
        props.fire("Fire0", at(fire[0], fire[1], 1.1), size=1.0, seed=5),
    ]
    lv.objects = ["Fire0"]
    lv.gameplay = bystanders(lv, [(1.6, 1.6, "#ffd166", "Phone")])
    lv.instruction = ("The grill of a food stall near the city centre has caught fire and the cook was burnt "
                      "trying to put it out. Fetch the extinguisher, put the fire out and look after the cook.")
    spray = "Hold SPRAY until the fire is out"
    lv.lines = {
        0: "Drive the ambulance to the fire at the food stall",
        1: "Walk to the ambulance's side hatch and tap GRAB",
        2: "Tap PICK UP to take the fire extinguisher",
        3: "Walk to the marker in front of the food stall",
        4: spray, 5: spray,
        6: "The fire is out! Walk to the cook and tap SIT UP",
        7: "Tap STAND UP to help the cook up",
        8: "Carry the cook to the ambulance",
        9: "At the back of the ambulance: tap STRETCHER",
        10: "Walk to the driver's door, tap DOOR and drive to the hospital",
    }
    return lv


def level7():
    site = [props.scaffold("Scaffold", at(25.3, -46.0), 90)]
    return standard(7, "City 8: a fall from the scaffolding", "city", (19.5, -30.0, 170.0), CITY_DROP, -10.0,
                    (22.2, -44.0), 7, site, [(1.6, 1.0, "#f4a261", "Idle"), (-1.7, 1.2, "#f4a261", "Phone")],
                    "A builder has fallen from the scaffolding on the east side of town. His workmates are with "
                    "him. Drive there, help him up and take him to the hospital.",
                    "builder", "by the scaffolding", "the hospital")


def level8():
    site = [props.motorbike("Motorbike", at(-10.5, 64.0), 70),
            props.car("Car", at(-25.0, 63.0), 120, "#ffb703", hazard=True)]
    return standard(8, "City 9: a motorbike crash", "city", (-20.5, 58.0, 47.546), CITY_DROP, -74.0,
                    (-13.0, 63.5), 8, site, [(2.0, 0.8, "#e5e5e5", "Phone")],
                    "A gunman opened fire at the crossing north-west of the hospital; a motorbike rider has been "
                    "hit and is lying on the road. Drive there, help the rider up and bring him in.",
                    "rider", "at the crossing", "the hospital")


def level9():
    lv = Level(9, "City 10: the tanker fire", "city", "drive")
    lv.start, lv.pick, lv.hospital = CITY_START, (35.0, -99.5, 115.0), CITY_DROP
    # The tanker ran off the road onto the verge south of it.
    fire = (50.0, -105.8)
    wp1 = lv.wp_before(fire, 250.0, 3.2)
    wp0 = lv.wp_before((44.0, -96.4), 90.0)
    lv.wps = [wp0, wp1]
    # Around the crash, each reached from the last without passing the ambulance.
    lv.vlc = [(40.0, -104.0, 90.0), (56.5, -104.0, 90.0), (57.5, -96.5, 0.0)]
    lv.patient_ahead_of(wp0)
    lv.look = people.look(9)
    tanker = obj("Tanker", at(46.5, -107.0), (0, 84, 0), layer=PROPS, components=[
        comp("BoxCollider", size=[2.5, 3.4, 10.5], center=[0, 1.7, 0.6])], children=[
        mesh("Tank", "cylinder", (0, 2.0, -1.0), (2.4, 3.6, 2.4), "Chrome", rot=(90, 0, 0), layer=PROPS),
        mesh("Cab", "box", (0, 1.5, 3.6), (2.4, 2.4, 2.0), "CrossRed", layer=PROPS),
        mesh("Chassis", "box", (0, 0.55, 0.5), (2.2, 0.4, 9.0), "DarkTrim", layer=PROPS),
        mesh("Stripe", "box", (0, 2.0, -1.0), (2.45, 0.35, 7.0), "AmbulanceOrange", layer=PROPS),
    ])
    lv.site = [tanker, props.fire("Fire0", at(fire[0], fire[1], 1.0), size=1.4, seed=9),
               props.warning_light("WarningLight", at(45.0, -103.9))]
    lv.objects = ["Fire0", "WarningLight"]
    lv.gameplay = bystanders(lv, [(1.8, 1.4, "#90be6d", "Phone")])
    lv.instruction = ("A fuel tanker is burning on the south road and its driver is hurt. Put out the fire, set "
                      "warning lights around the crash so no one drives into it, then take the driver to the "
                      "hospital.")
    lv.lines = {
        0: "Drive the ambulance to the tanker fire on the south road",
        1: "Walk to the ambulance's side hatch and tap GRAB",
        2: "Tap PICK UP to take the fire extinguisher",
        3: "Walk to the marker in front of the tanker",
        4: "Hold SPRAY until the fire is out",
        5: "The fire is out! Back at the side hatch, tap PICK UP for the warning lights",
        6: "Walk to each orange marker and tap PLACE to set out a warning light",
        7: "Walk to the tanker's driver and tap SIT UP",
        8: "Tap STAND UP to help the driver up",
        9: "Carry the driver to the ambulance",
        10: "At the back of the ambulance: tap STRETCHER",
        11: "Walk to the driver's door, tap DOOR and drive to the hospital",
    }
    return lv


# --------------------------------------------------------------- the jungle

def jungle_site(n, title, pick, wp_yaw, look_index, site_fn, specs, instruction, who, where, side=-5.0, ahead=9.0):
    """A jungle level on the standard road; the patient lies beside the
    track ahead of where the ambulance parks."""
    px, pz, yaw = pick
    patient_at = offset((px, pz), yaw, side, ahead)
    site = site_fn(patient_at) if site_fn else []
    return standard(n, title, "jungle", pick, JUNGLE_DROP, wp_yaw, patient_at, look_index, site, specs, instruction,
                    who, where, "the jungle clinic")


def level10():
    return jungle_site(10, "Jungle 1: a fall from the watchtower", (-238.0, -20.5, -153.2914), 100.0, 0,
                       lambda p: [obj("Watchtower", at(p[0] + 3.5, p[1] + 2.5), layer=PROPS, children=[
                           mesh(f"Leg{i}", "box", (x, 3, z), (0.25, 6, 0.25), "Bark", layer=PROPS)
                           for i, (x, z) in enumerate(((-1, -1), (1, -1), (-1, 1), (1, 1)))] + [
                           mesh("Deck", "box", (0, 6, 0), (2.8, 0.2, 2.8), "WoodPlank", layer=PROPS),
                           mesh("Roof", "cone", (0, 7.6, 0), (3.6, 1.6, 3.6), "ClinicGreen", layer=PROPS)])],
                       [(1.8, 1.0, "#5b7a3a", "Phone")],
                       "A ranger has fallen from the watchtower just inside the jungle gate. Drive in, help him "
                       "up and take him to the jungle clinic.", "ranger", "under the watchtower")


def level11():
    return jungle_site(11, "Jungle 2: a slip on the rocks", (-250.5, 48.0, -150.0), -85.0, 1,
                       lambda p: [props.rock(f"Rock{i}", at(p[0] + dx, p[1] + dz), s)
                                  for i, (dx, dz, s) in enumerate(((2.5, 2.0, 1.8), (-2.0, 3.0, 1.3), (3.5, -1.5, 1.0)))],
                       [(1.9, 1.2, "#ef476f", "Idle")],
                       "A hiker has slipped on the rocks by the north track and hurt her leg. Drive up the track, "
                       "help her up and take her to the jungle clinic.", "hiker", "by the rocks")


def level12():
    return jungle_site(12, "Jungle 3: trouble at the campsite", (-255.0, 86.0, -165.0), 75.0, 2,
                       lambda p: [props.tent("Tent", at(p[0] + 4.0, p[1] + 3.0), 200),
                                  props.camp_fire("CampFire", at(p[0] - 2.5, p[1] + 3.5))],
                       [(1.6, 1.6, "#06d6a0", "Phone")],
                       "A camper has collapsed at the campsite at the end of the north track. His friend is "
                       "calling for help. Drive there and bring him to the jungle clinic.", "camper", "at the campsite")


def level13():
    return jungle_site(13, "Jungle 4: a snake bite by the river", (-290.0, -19.5, -99.0), 0.0, 3,
                       lambda p: [props.crate("Bucket", at(p[0] + 1.5, p[1] + 1.2), 0, 0.4, "Metal"),
                                  mesh("FishingRod", "cylinder", (p[0] - 1.2, 0.05, p[1] + 1.6), (0.05, 1.4, 0.05),
                                       "Bark", rot=(90, 40, 0), layer=PROPS)],
                       [(1.6, 1.4, "#8ecae6", "Idle")],
                       "A fisherman has been bitten by a snake on the way to the river. Drive along the main "
                       "track, help him up and rush him to the jungle clinic.", "fisherman", "by the track")


def level14():
    return jungle_site(14, "Jungle 5: the overturned jeep", (-352.0, -20.5, 130.0), -55.0, 4,
                       lambda p: [obj("Jeep", at(p[0] + 3.0, p[1] + 3.0, 1.9), (0, 40, 180), layer=PROPS, children=[
                           mesh("Body", "box", (0, 0.4, 0), (1.9, 0.8, 3.8), "ClinicGreen",
                                layer=PROPS),
                           mesh("Frame", "box", (0, 1.2, -0.4), (1.8, 0.08, 2.0), "DarkTrim", layer=PROPS)]),
                           props.smoke("Smoke", at(p[0] + 3.0, p[1] + 3.0, 1.0), rate=4, seed=14)],
                       [(1.8, 1.2, "#ffd166", "Phone")],
                       "A jeep has overturned on the track past the bridge and its driver is hurt. Cross the "
                       "river, help the driver up and take him to the jungle clinic.", "driver", "past the bridge")


def level16():
    return jungle_site(16, "Jungle 7: chased by an elephant", (-384.0, -132.0, -160.0), 35.0, 6,
                       lambda p: [obj("Tripod", at(p[0] + 2.0, p[1] + 2.0), layer=PROPS, children=[
                           mesh(f"Leg{i}", "box", (0, 0.7, 0), (0.05, 1.4, 0.05), "DarkTrim", rot=(12, a, 0),
                                layer=PROPS) for i, a in enumerate((0, 120, 240))] + [
                           mesh("Camera", "box", (0, 1.45, 0), (0.3, 0.22, 0.2), "Rubber", layer=PROPS)])],
                       [(1.8, 1.5, "#e5e5e5", "Idle")],
                       "An elephant charged at a wildlife photographer at the end of the south track and she fell "
                       "down the bank. Drive there, help her up and take her to the jungle clinic.",
                       "photographer", "at the end of the south track")


def level18():
    return jungle_site(18, "Jungle 9: a falling tree", (-436.0, -20.5, -145.0), 0.0, 8,
                       lambda p: [props.log("Log", at(p[0] + 1.5, p[1] + 2.5), 70, 6.0),
                                  props.log("Stump", at(p[0] - 3.0, p[1] + 3.5), 0, 1.2)],
                       [(1.7, 1.3, "#f4a261", "Phone")],
                       "A tree fell on a woodcutter at the far end of the main track. His mate has pulled him "
                       "free. Drive there, help him up and take him to the jungle clinic.",
                       "woodcutter", "at the end of the main track")


def level19():
    return jungle_site(19, "Jungle 10: the pit trap", (-414.5, 86.0, -132.8), 5.0, 9,
                       lambda p: [mesh("Pit", "cylinder", (p[0] + 3.0, 0.03, p[1] + 3.0), (3.0, 0.02, 3.0), "Mud",
                                       layer=PROPS),
                                  props.crate("Basket", at(p[0] - 1.8, p[1] + 1.0), 10, 0.5, "Sand")],
                       [(1.6, 1.6, "#9b5de5", "Phone")],
                       "A villager fell into an old pit trap at the end of the north-west track. The villagers got "
                       "her out; drive there, help her up and take her to the jungle clinic.",
                       "villager", "by the pit trap")


def carrying(n, title, pick, wp_yaw, hospital, place, look_index, site_fn, instruction, who):
    """Stand the patient up and carry them to a post nearby on foot."""
    lv = Level(n, title, "jungle", "carry")
    lv.start, lv.pick, lv.hospital = JUNGLE_START, pick, hospital
    px, pz, yaw = pick
    patient_at = offset((px, pz), yaw, -5.0, 9.0)
    wp = lv.wp_before(patient_at, wp_yaw)
    lv.wps = [wp]
    lv.patient_ahead_of(wp)
    lv.look = people.look(look_index)
    lv.site = site_fn(patient_at)
    # What waits at the post when the patient arrives (the entry's Objects[0]).
    hx, hz, hyaw = hospital
    end = obj("Welcome", at(hx - 3.0, hz + 4.0), (0, hyaw + 180, 0), layer=PROPS, active=False, children=[
        props.banner("Sign", (0, 0, 0), 0),
        people.bystander("Nurse", (1.8, 0, 0.6), 0, "#ffffff", looks_at_patient=False),
        people.bystander("Ranger", (-1.8, 0, 0.6), 0, "#5b7a3a", skin="SkinDark", looks_at_patient=False),
        obj("Cheer", (0, 2.5, 0), layer=PROPS, components=[
            comp("ParticleSystem", emissionRate=12, maxParticles=60, startLifetime=1.5, startSpeed=3, startSize=0.25,
                 startColor="#ffd166", gravityModifier=0.4, coneAngle=35, radius=0.8, seed=n),
            comp("MeshRenderer", material="Confetti")]),
    ])
    lv.site.append(end)
    lv.objects = ["Welcome"]
    lv.gameplay = bystanders(lv, [(1.8, 1.2, "#5b7a3a", "Idle")])
    lv.instruction = instruction
    lv.lines = {
        0: f"Drive along the track to the hurt {who}",
        1: f"Walk to the marker beside the {who} and tap STAND UP",
        2: f"Carry the {who} to the {place}",
        3: f"Carry the {who} to the {place}, follow the arrow",
    }
    return lv


def level15():
    return carrying(15, "Jungle 6: a twisted ankle on the south track", (-380.5, -100.0, 180.0), 216.0, RANGER_DROP,
                    "ranger station", 5,
                    lambda p: [props.crate("Backpack", at(p[0] + 1.4, p[1] - 1.2), 25, 0.5, "AmbulanceOrange")],
                    "A ranger has twisted her ankle on the south track. The ranger station is only a short walk "
                    "away: drive to her, help her up and carry her there.", "ranger")


def level17():
    return carrying(17, "Jungle 8: a buffalo on the north-west track", (-409.5, 58.0, 0.0), 200.0, FIRST_AID_DROP,
                    "first-aid post", 7,
                    lambda p: [props.crate("HayBale", at(p[0] + 2.0, p[1] + 1.5), 15, 1.0, "Sand")],
                    "A farmer was knocked down by a runaway buffalo on the north-west track. The first-aid post is "
                    "close by: drive to him, help him up and carry him there.", "farmer")


LEVELS = [level0, level1, level2, level3, level4, level5, level6, level7, level8, level9,
          level10, level11, level12, level13, level14, level15, level16, level17, level18, level19]


def all_levels():
    levels = [f() for f in LEVELS]
    for lv in levels:
        lv.max_n = max(lv.lines)
    return levels


# ------------------------------------------------------------ scene objects

def _point(name, x, z, yaw, lift=0.0):
    return obj(name, at(x, z, lift), (0, yaw, 0), layer=ZONES)


def accident_point(lv):
    px, pz, yaw = lv.pick
    return offset((px, pz), yaw, 0.0, -ZONE_BEHIND) + (yaw,)


def route_markers(name, points, active=False, spacing=16.0, first=10.0):
    """Arrows on the ground along a route, pointing the way."""
    arrows = []
    walked = 0.0
    next_at = first
    for i in range(len(points) - 1):
        a, b = points[i], points[i + 1]
        d = dist(a, b)
        if d < 1e-6:
            continue
        yaw = yaw_toward(a, b)
        while next_at <= walked + d:
            t = (next_at - walked) / d
            x, z = a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t
            arrows.append(mesh(f"Arrow{len(arrows)}", "cone", at(x, z, 0.35), (1.7, 1.5, 0.22), "RouteBlue",
                               rot=(90, yaw, 0), layer=ZONES))
            next_at += spacing
        walked += d
    # Route markers hang from an object at height 0 (raised to flight height
    # while the ambulance flies).
    return group(name, arrows, layer=ZONES, active=active)


def opening_view(lv):
    """The opening camera: behind and above the accident, looking at the
    patient, from the side the ambulance comes from."""
    px, py, pz, _ = lv.patient
    if lv.pick:
        ax, az, _ = lv.pick
    else:
        ax, az = lv.start[0], lv.start[1]
    d = max(dist((px, pz), (ax, az)), 1.0)
    ux, uz = (ax - px) / d, (az - pz) / d
    cx, cz = px + ux * 10 - uz * 4, pz + uz * 10 + ux * 4
    cy = py + 5.0
    yaw = yaw_toward((cx, cz), (px, pz))
    pitch = math.degrees(math.atan2(cy - (py + 0.5), dist((cx, cz), (px, pz))))
    return obj("OpeningView", (cx, cy, cz), (pitch, yaw, 0))


def timer(lv, to_pick, to_drop):
    """A generous time limit: the way there and back at a careful pace,
    plus time for every step."""
    speed = 3.0 if lv.kind == "foot" else 5.0
    rows = len(lv.lines)
    t = 60 + (wm.route_length(to_pick) + wm.route_length(to_drop)) / speed + 14 * rows
    return float(min(330, max(150, int(math.ceil(t / 10.0)) * 10)))


def build(lv):
    """The level's group and its entry (AmbulanceLevels) of the controller."""
    p = lv.path
    points = [_point("VehiclePoint", *lv.start)]
    if lv.pick:
        ax, az, ayaw = accident_point(lv)
        points += [_point("PatientPoint", ax, az, ayaw), _point("PickPoint", *lv.pick)]
    else:
        # On foot the accident zone is never placed; the point stays at the patient.
        points.append(_point("PatientPoint", lv.wps[0][0], lv.wps[0][1], lv.wps[0][2]))
    points.append(_point("HospitalPoint", *lv.hospital))
    for i, wp in enumerate(lv.wps):
        points.append(_point(f"WorkingPoint{i}", *wp))
    for i, s in enumerate(lv.vlc):
        points.append(_point(f"Vlc{i}", *s))

    px, py, pz, pyaw = lv.patient
    patient = people.lying_patient("Patient", lv.look, (px, py, pz), pyaw)
    site = group("Site", [patient] + lv.site, layer=CHARACTERS, active=False)
    gameplay = group("GamePlay", lv.gameplay, layer=CHARACTERS, active=False)

    # The routes: to the accident (or, on foot, to the patient), then on to the hospital.
    start = (lv.start[0], lv.start[1])
    first_stop = (lv.pick[0], lv.pick[1]) if lv.pick else (lv.wps[0][0], lv.wps[0][1])
    if lv.pick:
        ax, az, _ = accident_point(lv)
        to_pick = wm.route(start, (ax, az))
    else:
        to_pick = wm.route(start, first_stop)
    to_drop = wm.route(first_stop, (lv.hospital[0], lv.hospital[1]))
    if lv.kind == "carry":
        # Carried on foot: straight across to the post.
        to_drop = [(lv.wps[0][0], lv.wps[0][1]), (lv.hospital[0], lv.hospital[1])]

    call_button = None
    if lv.n in CITY_DISASTERS:
        scene = CITY_DISASTERS[lv.n]
        cut, call_button = disaster_scenes.build(lv, scene, p + "/CutScene", opening_view(lv))
        if scene == "fall":
            # The falling man is the patient while the scene plays.
            gameplay.setdefault("components", []).append(comp("activeobjec", obj=p + "/Site"))
    elif lv.area == "city":
        kind = CITY_CUT_SCENES[lv.n]
        cut, call_button = cutscenes.build(lv, kind, p + "/CutScene", opening_view(lv))
        if kind == 5:
            # The collapsing walker is the patient while the scene plays; the
            # lying patient shows from play start, however the scene ended.
            gameplay.setdefault("components", []).append(comp("activeobjec", obj=p + "/Site"))
    else:
        scene = JUNGLE_SCENES[lv.n]
        cut = jungle_scenes.build(lv, scene, p + "/CutScene", opening_view(lv), roar=lv.n == JUNGLE_ROAR)
        gameplay.setdefault("children", []).extend(jungle_scenes.gameplay(lv, scene, p + "/GamePlay"))
    voice = obj("InstructionVoice", active=False,
                components=[comp("AudioSource", clip="Instruction", playOnAwake=True, volume=0.7)])
    root = group(lv.name, [group("Points", points, layer=ZONES), site, gameplay,
                           route_markers("WayToPick", to_pick), route_markers("WaytoDrop", to_drop),
                           cut, voice])

    entry = {
        "Name": lv.title,
        "VehiclePoint": p + "/Points/VehiclePoint",
        "PatientPoint": p + "/Points/PatientPoint",
        "HospitalPoint": p + "/Points/HospitalPoint",
        "vehiclePickPoint": p + ("/Points/PickPoint" if lv.pick else "/Points/VehiclePoint"),
        "WorkingPoints": [p + f"/Points/WorkingPoint{i}" for i in range(len(lv.wps))],
        "Patient": p + "/Site/Patient",
        "WorkingText": [lv.lines.get(i, lv.lines[max(k for k in lv.lines if k <= i)]) for i in range(lv.max_n + 1)],
        "levelInstruction": lv.instruction,
        "levelinstructionsound": p + "/InstructionVoice",
        "Objects": [p + "/Site/" + o for o in lv.objects],
        "PatientVlc": [p + f"/Points/Vlc{i}" for i in range(len(lv.vlc))],
        "VehicleVlc": [],
        "CutScene": p + "/CutScene",
        "GamePlayObject": p + "/GamePlay",
        "WayToPick": p + "/WayToPick",
        "WaytoDrop": p + "/WaytoDrop",
        "CallButton": call_button,
        "Timer": timer(lv, to_pick, to_drop),
    }
    return root, entry


def clearings(levels):
    """Where the jungle keeps open ground: around each jungle level's
    parking place and patient."""
    out = []
    for lv in levels:
        if lv.area != "jungle":
            continue
        out.append((lv.pick[0], lv.pick[1], 20.0))
        # Where the opening scene's animals act, further along the track.
        sx, sz = cutscenes.frame_of(lv).xz(0.0, 28.0)
        out.append((sx, sz, 14.0))
        out.append((lv.patient[0], lv.patient[2], 9.0))
        hx, hz, _ = lv.hospital
        out.append((hx, hz, 8.0))
    return out


def sight_lines(levels):
    """What the Jungle levels' opening scenes keep in view: ground segments
    from each scene camera to what it frames, where the jungle plants
    nothing."""
    out = []
    for lv in levels:
        if lv.area == "jungle":
            out += jungle_scenes.sight_lines(lv, JUNGLE_SCENES[lv.n])
    return out


def check(levels):
    """Faults of the layout that would spoil a level: a working point on a
    kerb, a point off the ground, the door points of a parked ambulance on a
    kerb. Returns lines."""
    faults = []
    (gx0, gz0), (gx1, gz1) = wm.PLAY_MIN, wm.PLAY_MAX
    for lv in levels:
        named = [("start", lv.start[:2]), ("hospital", lv.hospital[:2])] + \
                [(f"WorkingPoint{i}", wp[:2]) for i, wp in enumerate(lv.wps)] + \
                [(f"Vlc{i}", s[:2]) for i, s in enumerate(lv.vlc)]
        if lv.pick:
            px, pz, yaw = lv.pick
            for dn, (sd, ah) in (("DoorPoint0", DOOR_SIDE), ("DoorPoint1", DOOR_BACK), ("DoorPoint2", DOOR_DRIVER)):
                named.append((dn, offset((px, pz), yaw, sd, ah)))
            named.append(("PickPoint", (px, pz)))
        for what, (x, z) in named:
            if not (gx0 < x < gx1 and gz0 < z < gz1):
                faults.append(f"{lv.name}: {what} at {r3((x, z))} is off the play area")
            if wm.near_edge(x, z):
                faults.append(f"{lv.name}: {what} at {r3((x, z))} is on a kerb")
    return faults
