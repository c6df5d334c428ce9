"""The vehicles: the four ambulances the player chooses from (templates
Ambulance0 .. Ambulance3), the flying ambulance (template FlyingAmbulance),
the ambulance parked at the hospital on the levels played on foot
(template ParkedAmbulance), and the vehicles parked in the city that the
player can take over (templates HeliAmbulance, SportsCar, TruckTrailer,
TukTuk, BurgerCar).

An ambulance, in its own frame (x right, y up, z forward; its origin on the
ground between the wheels):
  the rear compartment (open at the back, closed by the back door) holds the
  stretcher with one patient per level; the equipment rack on the right
  side, behind a hatch, holds the stored instruments (indexed like the
  robot's); the door points are where the robot works:
    0 "Side"   beside the equipment hatch (fetching an instrument),
    1 "Back"   behind the back door (the stretcher goes in here),
    2 "Driver" at the driver's door (boarding);
  the robot steps out at "PlayerPoint", by the driver's door.
"""

from . import people
from .parts import VEHICLES, comp, group, mesh, obj
from .robot import arrow

STYLES = [
    # body, stripe, accent, lamp left, lamp right, wheel radius, length of the compartment, name
    {"name": "City Medic", "body": "AmbulanceWhite", "stripe": "AmbulanceRed", "accent": "AmbulanceRed",
     "lamps": ("SirenRed", "SirenBlue"), "glows": ("SirenRedGlow", "SirenBlueGlow"), "wheel": 0.45,
     "checks": False, "rack": False, "bullbar": False},
    {"name": "Rapid Responder", "body": "AmbulanceYellow", "stripe": "AmbulanceBlue", "accent": "AmbulanceGreen",
     "lamps": ("SirenBlue", "SirenBlue"), "glows": ("SirenBlueGlow", "SirenBlueGlow"), "wheel": 0.45,
     "checks": True, "rack": False, "bullbar": False},
    {"name": "Jungle Rover", "body": "AmbulanceOrange", "stripe": "AmbulanceWhite", "accent": "DarkTrim",
     "lamps": ("SirenRed", "SirenRed"), "glows": ("SirenRedGlow", "SirenRedGlow"), "wheel": 0.55,
     "checks": False, "rack": True, "bullbar": True},
    {"name": "Cardiac Unit", "body": "AmbulanceBlue", "stripe": "AmbulanceWhite", "accent": "AmbulanceRed",
     "lamps": ("SirenRed", "SirenBlue"), "glows": ("SirenRedGlow", "SirenBlueGlow"), "wheel": 0.45,
     "checks": False, "rack": False, "bullbar": False, "beacons": True},
]

V = VEHICLES


def _m(name, shape, pos, scale, material, rot=None, active=True):
    return mesh(name, shape, pos, scale, material, rot=rot, layer=V, active=active)


def shell(style, lift=0.0):
    """The body of an ambulance of `style` without wheels, doors or
    contents: the compartment, the cab, paint, lamps."""
    s, y = style, lift
    body, stripe, accent = s["body"], s["stripe"], s["accent"]
    parts = [
        _m("Floor", "box", (0, 0.62 + y, -0.8), (2.2, 0.12, 3.6), "DarkTrim"),
        _m("WallL", "box", (-1.06, 1.64 + y, -0.8), (0.08, 2.0, 3.6), body),
        _m("WallR", "box", (1.06, 1.64 + y, -0.8), (0.08, 2.0, 3.6), body),
        _m("Roof", "box", (0, 2.68 + y, -0.8), (2.2, 0.1, 3.7), body),
        _m("FrontWall", "box", (0, 1.64 + y, 1.0), (2.2, 2.0, 0.08), body),
        _m("Inside", "box", (0, 1.64 + y, 0.94), (2.0, 1.9, 0.02), "Interior"),
        _m("Cab", "box", (0, 1.25 + y, 1.95), (2.1, 1.35, 1.9), body),
        _m("Bonnet", "box", (0, 0.92 + y, 3.15), (2.05, 0.7, 0.6), body),
        _m("Windscreen", "box", (0, 1.62 + y, 2.91), (1.9, 0.55, 0.06), "GlassBlue"),
        _m("WindowL", "box", (-1.06, 1.6 + y, 2.0), (0.04, 0.5, 1.2), "GlassBlue"),
        _m("WindowR", "box", (1.06, 1.6 + y, 2.0), (0.04, 0.5, 1.2), "GlassBlue"),
        _m("StripeL", "box", (-1.11, 1.25 + y, -0.8), (0.02, 0.32, 3.6), stripe),
        _m("StripeR", "box", (1.11, 1.25 + y, -0.8), (0.02, 0.32, 3.6), stripe),
        _m("CabStripeL", "box", (-1.06, 1.0 + y, 2.0), (0.04, 0.2, 1.9), stripe),
        _m("CabStripeR", "box", (1.06, 1.0 + y, 2.0), (0.04, 0.2, 1.9), stripe),
        _m("CrossLH", "box", (-1.12, 2.05 + y, -1.2), (0.02, 0.3, 0.9), "CrossRed"),
        _m("CrossLV", "box", (-1.12, 2.05 + y, -1.2), (0.02, 0.9, 0.3), "CrossRed"),
        _m("BumperFront", "box", (0, 0.6 + y, 3.5), (2.15, 0.25, 0.2), "DarkTrim"),
        _m("BumperBack", "box", (0, 0.5 + y, -2.68), (2.2, 0.2, 0.16), "DarkTrim"),
        _m("HeadLightL", "box", (-0.72, 1.0 + y, 3.46), (0.4, 0.18, 0.04), "HeadLight"),
        _m("HeadLightR", "box", (0.72, 1.0 + y, 3.46), (0.4, 0.18, 0.04), "HeadLight"),
        _m("TailLightL", "box", (-1.07, 0.95 + y, -2.6), (0.1, 0.3, 0.06), "TailLight"),
        _m("TailLightR", "box", (1.07, 0.95 + y, -2.6), (0.1, 0.3, 0.06), "TailLight"),
        _m("LightBar", "box", (0, 2.82 + y, 0.7), (1.6, 0.16, 0.4), "DarkTrim"),
        _m("LampL", "box", (-0.5, 2.93 + y, 0.7), (0.55, 0.14, 0.34), s["lamps"][0]),
        _m("LampR", "box", (0.5, 2.93 + y, 0.7), (0.55, 0.14, 0.34), s["lamps"][1]),
    ]
    if s.get("checks"):
        # Bold squares along both sides.
        for k in range(4):
            z = -2.35 + k * 0.9
            for side in (-1, 1):
                if (k % 2 == 0) == (side < 0):
                    parts.append(_m(f"Check{'LR'[side > 0]}{k}", "box", (side * 1.115, 0.85 + y, z), (0.02, 0.5, 0.9),
                                    stripe))
    if s.get("rack"):
        parts += [
            _m("RoofRack", "box", (0, 2.8 + y, -1.0), (1.9, 0.06, 2.6), "Metal"),
            _m("Spare", "cylinder", (0, 2.98 + y, -1.6), (1.0, 0.12, 1.0), "Tyre"),
            _m("Jerrycan", "box", (0.55, 2.98 + y, -0.4), (0.35, 0.3, 0.5), "AmbulanceGreen"),
        ]
    if s.get("bullbar"):
        parts += [
            _m("BullBar", "box", (0, 0.95 + y, 3.62), (1.8, 0.12, 0.1), "Chrome"),
            _m("BullBarL", "box", (-0.7, 0.8 + y, 3.6), (0.1, 0.6, 0.1), "Chrome"),
            _m("BullBarR", "box", (0.7, 0.8 + y, 3.6), (0.1, 0.6, 0.1), "Chrome"),
            _m("Snorkel", "cylinder", (1.12, 1.8 + y, 2.75), (0.12, 0.55, 0.12), "DarkTrim"),
        ]
    if s.get("beacons"):
        parts += [
            _m("BeaconBackL", "sphere", (-0.85, 2.8 + y, -2.5), (0.25, 0.25, 0.25), s["lamps"][0]),
            _m("BeaconBackR", "sphere", (0.85, 2.8 + y, -2.5), (0.25, 0.25, 0.25), s["lamps"][1]),
            _m("HeartStripe", "box", (1.12, 2.05 + y, -1.2), (0.02, 0.42, 1.6), accent),
        ]
    else:
        parts.append(_m("AccentR", "box", (1.12, 2.05 + y, -1.2), (0.02, 0.25, 1.6), accent))
    return parts


def lights(style, lift=0.0):
    """The warning lights that the siren button switches with the siren:
    glowing lamps and two blinking lights. Off until the siren first sounds."""
    y = lift
    return group("Lights", [
        _m("GlowL", "box", (-0.5, 2.95 + y, 0.7), (0.6, 0.18, 0.38), style["glows"][0]),
        _m("GlowR", "box", (0.5, 2.95 + y, 0.7), (0.6, 0.18, 0.38), style["glows"][1]),
        obj("BlinkL", (-0.5, 3.1 + y, 0.7), layer=V, components=[
            comp("Light", type="Point", color="#ff3030" if style["glows"][0] == "SirenRedGlow" else "#3060ff",
                 intensity=3, range=14), comp("LightOnOff")]),
        obj("BlinkR", (0.5, 3.1 + y, 0.7), layer=V, components=[
            comp("Light", type="Point", color="#3060ff" if style["glows"][1] == "SirenBlueGlow" else "#ff3030",
                 intensity=3, range=14), comp("LightOnOff")]),
    ], layer=V, active=False)


def back_door(style, lift=0.0):
    """The back door, hinged at the bottom: opened ("Open"), it folds down
    into a ramp behind the ambulance."""
    return obj("BackDoor", (0, 0.68 + lift, -2.64), layer=V, components=[comp("Animator", controller="AmbulanceParts")],
               children=[
                   _m("Panel", "box", (0, 0.99, 0), (2.12, 1.98, 0.08), style["body"]),
                   _m("Window", "box", (0, 1.5, -0.05), (1.2, 0.45, 0.02), "GlassBlue"),
                   _m("CrossH", "box", (0, 0.8, -0.05), (0.7, 0.22, 0.02), "CrossRed"),
                   _m("CrossV", "box", (0, 0.8, -0.05), (0.22, 0.7, 0.02), "CrossRed"),
               ])


def side_hatch(style, lift=0.0):
    """The equipment hatch on the right side, hinged at the bottom: opened,
    it folds down and shows the rack."""
    return obj("SideHatch", (1.3, 0.95 + lift, -0.8), (0, -90, 0), layer=V,
               components=[comp("Animator", controller="AmbulanceParts")], children=[
                   _m("Panel", "box", (0, 0.6, 0), (2.6, 1.2, 0.06), style["body"]),
                   _m("Handle", "box", (0, 1.05, 0.05), (0.5, 0.06, 0.04), "DarkTrim")])


STORED = [
    # name, parts (relative to the item), position on the rack
    ("Cutter", [("Body", "box", (0, 0, 0), (0.1, 0.14, 0.55), "AmbulanceOrange"),
                ("Jaws", "box", (0, 0, 0.35), (0.08, 0.06, 0.2), "Metal")], (1.2, 1.15, -1.9)),
    ("MedicalKit", [("Case", "box", (0, 0, 0), (0.16, 0.3, 0.42), "AmbulanceWhite"),
                    ("Cross", "box", (0.09, 0, 0), (0.02, 0.2, 0.07), "CrossRed")], (1.2, 1.2, -1.2)),
    ("Extinguisher", [("Tank", "cylinder", (0, 0, 0), (0.2, 0.3, 0.2), "CrossRed"),
                      ("Valve", "box", (0, 0.33, 0), (0.08, 0.08, 0.1), "Metal")], (1.2, 1.3, -0.5)),
    ("EquipmentCase", [("Case", "box", (0, 0, 0), (0.22, 0.34, 0.5), "AmbulanceYellow"),
                       ("Band", "box", (0, 0, 0), (0.24, 0.08, 0.52), "DarkTrim")], (1.2, 1.2, 0.2)),
]


def rack(lift=0.0):
    items = []
    for name, parts, (x, y, z) in STORED:
        items.append(obj(name, (x, y + lift, z), layer=V,
                         children=[_m(n, sh, p, sc, m) for n, sh, p, sc, m in parts]))
    return group("Rack", items, layer=V)


def stretcher(looks, lift=0.0):
    """The stretcher in the compartment; "Straticher" rolls it (a gentle
    bob while the patient is lifted in). One patient per level lies on it,
    all hidden until the stretcher action."""
    patients = [people.stretcher_patient(f"Patient{i:02d}", lk) for i, lk in enumerate(looks)]
    return obj("Stretcher", (0.42, 0.7 + lift, -1.0), layer=V,
               components=[comp("Animator", controller="AmbulanceParts")], children=[
                   _m("Mattress", "box", (0, 0.42, 0), (0.72, 0.12, 1.95), "Interior"),
                   _m("Frame", "box", (0, 0.3, 0), (0.66, 0.06, 1.85), "Chrome"),
                   _m("LegFront", "box", (0, 0.14, 0.75), (0.6, 0.28, 0.05), "Chrome"),
                   _m("LegBack", "box", (0, 0.14, -0.75), (0.6, 0.28, 0.05), "Chrome"),
                   group("Patients", patients, pos=(0, 0.33, 0), layer=V),
               ])


def points(lift=0.0):
    """Where the robot steps out and the three door points (see the module's
    note), each turned to face the ambulance."""
    return [
        obj("PlayerPoint", (-2.4, 0.05, 1.6), layer=V),
        group("DoorPoints", [
            obj("Side", (2.45, 0.05, -0.8), (0, -90, 0), layer=V),
            obj("Back", (0, 0.05, -4.1), layer=V),
            obj("Driver", (-2.3, 0.05, 1.9), (0, 90, 0), layer=V),
        ], layer=V),
    ]


def controller_fields(looks, doors, prefix=""):
    return {
        "PlayerPoint": "PlayerPoint",
        "DoorPosition": ["DoorPoints/Side", "DoorPoints/Back", "DoorPoints/Driver"],
        "Straitcher": prefix + "Stretcher",
        "Patients": [f"{prefix}Stretcher/Patients/Patient{i:02d}" for i in range(len(looks))],
        "AmbulanceObjects": [prefix + "Rack/" + name for name, _, _ in STORED],
        "Arrow": "Arrow",
        "lights": prefix + "Lights",
        "doors": [{"path": d, "component": "Animator"} for d in doors],
    }


def ambulance(index, looks):
    """Template "Ambulance<index>": a drivable ambulance of its own look."""
    s = STYLES[index]
    r = s["wheel"]
    lift = r - 0.45   # the bigger wheels of the rover raise its body
    wheels = []
    wheel_objects = []
    for name, x, z, front in (("WheelFL", -1.0, 2.2, True), ("WheelFR", 1.0, 2.2, True),
                              ("WheelRL", -1.0, -1.7, False), ("WheelRR", 1.0, -1.7, False)):
        wheel_objects.append(_m(name, "cylinder", (x * (1.0 + lift), r, z), (2 * r, 0.15, 2 * r), "Tyre",
                                rot=(0, 0, 90)))
        wheels.append({"visual": name, "steer": front, "drive": not front, "handbrake": not front})
    children = shell(s, lift) + wheel_objects + [
        back_door(s, lift), side_hatch(s, lift), rack(lift), stretcher(looks, lift), lights(s, lift),
        arrow("Arrow", y=4.3 + lift, size=1.8, material="ArrowGreen", layer=V),
    ] + points(lift)
    return obj(f"Ambulance{index}", tag="Vehicle", layer=V, components=[
        comp("Rigidbody", mass=1600, angularDrag=0.6),
        comp("BoxCollider", size=[2.2, 2.25, 6.2], center=[0, 1.6 + lift, 0.4]),
        comp("VehicleController", wheels=wheels, wheelRadius=r, engineTorque=2800 if index != 2 else 3200,
             brakeTorque=5200, maxSpeed=[110, 125, 95, 115][index], steerAngle=34,
             engineSoundClip="TruckEngine" if index == 2 else "CarEngine"),
        comp("AmbulanceController", **controller_fields(looks, ["BackDoor", "SideHatch"])),
        comp("MapMarker", icon="ambulance", color="#ffffff", size=1.3, rotateWithObject=True),
        # Driven into the river, the rescue is over.
        comp("FailCheck"),
    ], children=children)


def flying_ambulance(looks):
    """Template "FlyingAmbulance": the ambulance that flies. Its body holds
    one model per ambulance the player can choose (shown by take-off), with
    the rotor on the roof; the stretcher, rack, lights and points are shared."""
    models = []
    for i, s in enumerate(STYLES):
        models.append(group(f"Model{i}", shell(s) + [
            _m("SkidL", "box", (-1.05, 0.08, 0.3), (0.12, 0.12, 5.4), "Chrome"),
            _m("SkidR", "box", (1.05, 0.08, 0.3), (0.12, 0.12, 5.4), "Chrome"),
            _m("StrutFL", "box", (-1.05, 0.35, 2.0), (0.08, 0.5, 0.08), "Chrome"),
            _m("StrutFR", "box", (1.05, 0.35, 2.0), (0.08, 0.5, 0.08), "Chrome"),
            _m("StrutBL", "box", (-1.05, 0.35, -1.6), (0.08, 0.5, 0.08), "Chrome"),
            _m("StrutBR", "box", (1.05, 0.35, -1.6), (0.08, 0.5, 0.08), "Chrome"),
        ], layer=V, active=False))
    body = group("Body", models + [back_door(STYLES[0])], layer=V)
    rotor = obj("Rotor", (0, 3.3, -0.4), layer=V, children=[
        _m("Mast", "cylinder", (0, -0.2, 0), (0.2, 0.25, 0.2), "DarkTrim"),
        _m("BladeA", "box", (0, 0, 0), (8.5, 0.06, 0.35), "DarkTrim"),
        _m("BladeB", "box", (0, 0, 0), (0.35, 0.06, 8.5), "DarkTrim"),
    ])
    tail = obj("TailRotor", (-1.15, 2.2, -2.4), layer=V, children=[
        _m("BladeA", "box", (0, 0, 0), (0.05, 1.4, 0.18), "DarkTrim"),
        _m("BladeB", "box", (0, 0, 0), (0.05, 0.18, 1.4), "DarkTrim"),
    ])
    children = [body, rotor, tail, rack(), stretcher(looks), lights(STYLES[0]),
                arrow("Arrow", y=4.6, size=1.8, material="ArrowGreen", layer=V, active=False)] + points()
    return obj("FlyingAmbulance", layer=V, components=[
        comp("Rigidbody", mass=1500, drag=0.2, angularDrag=1.0),
        comp("BoxCollider", size=[2.2, 2.4, 6.2], center=[0, 1.5, 0.4]),
        comp("HelicopterController", climbSpeed=7, descendSpeed=6, forwardSpeed=26, backSpeed=8, yawSpeed=70,
             maxAltitude=120, rotor="Rotor", tailRotor="TailRotor", body="Body", rotorSoundClip="Helicopter"),
        comp("AmbulanceController", **controller_fields(looks, ["Body/BackDoor"])),
        comp("MapMarker", icon="ambulance", color="#ffd166", size=1.4, rotateWithObject=True),
        # Set down on the river (the zone reaches a little over the water).
        comp("FailCheck"),
    ], children=children)


def parked_ambulance(looks):
    """Template "ParkedAmbulance": the hospital's ambulance standing at the
    kerb on the levels played on foot. It does not drive (no vehicle
    controller, no body) and has no guide arrow; its siren lights still
    answer the siren button."""
    s = STYLES[0]
    wheels = [_m(n, "cylinder", (x, 0.45, z), (0.9, 0.15, 0.9), "Tyre", rot=(0, 0, 90))
              for n, x, z in (("WheelFL", -1.0, 2.2), ("WheelFR", 1.0, 2.2), ("WheelRL", -1.0, -1.7),
                              ("WheelRR", 1.0, -1.7))]
    children = shell(s) + wheels + [back_door(s), side_hatch(s), rack(), stretcher(looks), lights(s),
                                    arrow("Arrow", y=4.3, size=1.8, material="ArrowGreen", layer=V, active=False)] \
        + points()
    return obj("ParkedAmbulance", layer=V, components=[
        comp("BoxCollider", size=[2.2, 2.25, 6.2], center=[0, 1.6, 0.4]),
        comp("AmbulanceController", **controller_fields(looks, ["BackDoor", "SideHatch"])),
    ], children=children)


# ---------------------------------------------------------- parked in the city

def _car(name, paint, length=4.2, width=1.9, height=1.2, cabin=0.6, wheel=0.38, extra=()):
    parts = [
        _m("Body", "box", (0, wheel + height * 0.35, 0), (width, height * 0.55, length), paint),
        _m("Cabin", "box", (0, wheel + height * 0.8, -0.2), (width * 0.9, height * 0.45, length * cabin), paint),
        _m("Glass", "box", (0, wheel + height * 0.82, -0.2), (width * 0.92, height * 0.3, length * cabin * 0.9),
           "GlassBlue"),
    ]
    for n, x, z in (("WheelFL", -1, 1), ("WheelFR", 1, 1), ("WheelRL", -1, -1), ("WheelRR", 1, -1)):
        parts.append(_m(n, "cylinder", (x * (width / 2 - 0.05), wheel, z * (length / 2 - 0.7)),
                        (2 * wheel, 0.14, 2 * wheel), "Tyre", rot=(0, 0, 90)))
    return parts + list(extra)


def sports_car():
    return obj("SportsCar", layer=V, components=[comp("BoxCollider", size=[2.0, 1.2, 4.5], center=[0, 0.7, 0])],
               children=_car("SportsCar", "CrossRed", length=4.4, height=0.95, cabin=0.45, wheel=0.34, extra=[
                   _m("Spoiler", "box", (0, 1.15, -2.0), (1.8, 0.06, 0.35), "DarkTrim"),
                   _m("StripeA", "box", (-0.25, 0.87, 0), (0.18, 0.02, 4.41), "SignWhite"),
                   _m("StripeB", "box", (0.25, 0.87, 0), (0.18, 0.02, 4.41), "SignWhite"),
               ]))


def truck_trailer():
    cab = [
        _m("Cab", "box", (0, 1.9, 4.2), (2.4, 2.4, 2.2), "AmbulanceBlue"),
        _m("Windscreen", "box", (0, 2.4, 5.31), (2.1, 0.8, 0.04), "GlassBlue"),
        _m("Chassis", "box", (0, 0.8, 0), (2.2, 0.4, 11.0), "DarkTrim"),
        _m("Trailer", "box", (0, 2.5, -1.2), (2.5, 2.8, 8.4), "Concrete"),
        _m("Logo", "box", (1.26, 2.7, -1.2), (0.02, 1.0, 4.0), "AmbulanceOrange"),
        _m("LogoL", "box", (-1.26, 2.7, -1.2), (0.02, 1.0, 4.0), "AmbulanceOrange"),
    ]
    for k, z in enumerate((4.2, 1.0, -3.0, -4.6)):
        for side in (-1, 1):
            cab.append(_m(f"Wheel{k}{'LR'[side > 0]}", "cylinder", (side * 1.1, 0.5, z), (1.0, 0.16, 1.0), "Tyre",
                          rot=(0, 0, 90)))
    return obj("TruckTrailer", layer=V, components=[comp("BoxCollider", size=[2.6, 3.9, 11.2], center=[0, 1.95, 0])],
               children=cab)


def tuk_tuk():
    parts = [
        _m("Body", "box", (0, 0.75, -0.2), (1.3, 0.6, 2.0), "AmbulanceYellow"),
        _m("Nose", "box", (0, 0.8, 1.05), (0.7, 0.7, 0.5), "AmbulanceYellow"),
        _m("Canopy", "box", (0, 1.85, -0.3), (1.35, 0.08, 2.1), "AmbulanceGreen"),
        _m("PostL", "box", (-0.62, 1.35, 0.5), (0.06, 1.0, 0.06), "DarkTrim"),
        _m("PostR", "box", (0.62, 1.35, 0.5), (0.06, 1.0, 0.06), "DarkTrim"),
        _m("Seat", "box", (0, 1.1, -0.7), (1.2, 0.3, 0.6), "AmbulanceGreen"),
        _m("WheelF", "cylinder", (0, 0.3, 1.05), (0.6, 0.1, 0.6), "Tyre", rot=(0, 0, 90)),
        _m("WheelRL", "cylinder", (-0.62, 0.3, -0.8), (0.6, 0.1, 0.6), "Tyre", rot=(0, 0, 90)),
        _m("WheelRR", "cylinder", (0.62, 0.3, -0.8), (0.6, 0.1, 0.6), "Tyre", rot=(0, 0, 90)),
    ]
    return obj("TukTuk", layer=V, components=[comp("BoxCollider", size=[1.4, 1.9, 2.8], center=[0, 0.95, 0])],
               children=parts)


def burger_car():
    parts = _car("BurgerCar", "AmbulanceWhite", length=5.2, width=2.1, height=2.2, cabin=0.75, wheel=0.4, extra=[
        _m("Hatch", "box", (1.06, 1.55, -0.3), (0.04, 0.8, 2.6), "GlassBlue"),
        _m("Awning", "box", (1.3, 2.05, -0.3), (0.5, 0.05, 2.8), "CrossRed"),
        _m("BunLow", "cylinder", (0, 2.55, -0.3), (1.5, 0.14, 1.5), "Sand"),
        _m("Patty", "cylinder", (0, 2.74, -0.3), (1.6, 0.08, 1.6), "Bark"),
        _m("Cheese", "box", (0, 2.84, -0.3), (1.4, 0.04, 1.4), "AmbulanceYellow"),
        _m("BunTop", "sphere", (0, 3.0, -0.3), (1.55, 0.65, 1.55), "Sand"),
    ])
    return obj("BurgerCar", layer=V, components=[comp("BoxCollider", size=[2.2, 2.4, 5.3], center=[0, 1.2, 0])],
               children=parts)


def heli_ambulance():
    s = STYLES[0]
    parts = shell(s, 0.1) + [
        _m("SkidL", "box", (-1.05, 0.08, 0.3), (0.12, 0.12, 5.4), "Chrome"),
        _m("SkidR", "box", (1.05, 0.08, 0.3), (0.12, 0.12, 5.4), "Chrome"),
        _m("Mast", "cylinder", (0, 3.1, -0.4), (0.2, 0.25, 0.2), "DarkTrim"),
        _m("BladeA", "box", (0, 3.35, -0.4), (8.5, 0.06, 0.35), "DarkTrim"),
        _m("BladeB", "box", (0, 3.35, -0.4), (0.35, 0.06, 8.5), "DarkTrim"),
        _m("Pad", "cylinder", (0, 0.01, 0), (9.0, 0.01, 9.0), "Concrete"),
        _m("PadH", "box", (0, 0.03, 0), (0.8, 0.02, 4.0), "SignWhite"),
    ]
    return obj("HeliAmbulance", layer=V, components=[comp("BoxCollider", size=[2.2, 2.4, 6.0], center=[0, 1.6, 0.4])],
               children=parts)


PARKED_MODELS = {
    "HeliAmbulance": heli_ambulance,
    "SportsCar": sports_car,
    "TruckTrailer": truck_trailer,
    "TukTuk": tuk_tuk,
    "BurgerCar": burger_car,
}
