"""The twelve stunt cars of Mega Ramp mode (templates StuntCar0 ..
StuntCar11), each its own look and its own tuning: mass, tyre grip, engine
and top speed.

A stunt car, in its own frame (x right, y up, z forward; its origin on the
ground between the wheels): the body collider, the four wheels, the robot
figure "Hero" that rides inside (hidden; the hero show raises it from
"HeroSeat" to "HeroTop" over a marked jump), and the engine's sound child
"All Audio Sources". The car is tagged "Player": the goal and the failure
zones of the courses look for that tag. Its behaviours: the vehicle
controller, the hero show (HeroStunt), the extra tyre forces
(HandleTyreGrip: after its first 0.3 s it pulls the car down with twice
the world's gravity, which is why the springs are stiff), the water check
(FailCheck) and the sound holder (AllAudioSources). A car takes no input
until the robot has turned into it (the stunt controller registers it as the
player's vehicle, controllable): the cars offered on the pick-a-car levels
stand still while the robot walks with the same keys.
"""

from . import robot
from .parts import VEHICLES, comp, group, mesh, obj

V = VEHICLES

# name, paint, accent, mass kg, tyre grip, engine N m, top speed km/h, wheel radius, style
CARS = [
    ("Rookie", "#f4d03f", "#1d3557", 1150, 1.45, 3000, 130, 0.40, "hatch"),
    ("Red Comet", "#e63946", "#f1faee", 1100, 1.50, 3200, 140, 0.38, "sport"),
    ("Blue Bolt", "#457b9d", "#ffd166", 1180, 1.50, 3300, 145, 0.38, "sport"),
    ("Dune Buggy", "#f4a261", "#264653", 950, 1.55, 2900, 130, 0.46, "buggy"),
    ("Green Machine", "#2a9d8f", "#e9c46a", 1250, 1.50, 3500, 150, 0.40, "muscle"),
    ("Purple Haze", "#9b5de5", "#fee440", 1120, 1.55, 3400, 150, 0.38, "sport"),
    ("Monster", "#ff6d00", "#222222", 1500, 1.60, 4200, 135, 0.56, "monster"),
    ("Ice Racer", "#a8dadc", "#1d3557", 1050, 1.55, 3400, 155, 0.37, "sport"),
    ("Black Panther", "#2b2d42", "#ef233c", 1200, 1.60, 3700, 160, 0.38, "muscle"),
    ("Lime Rocket", "#a7c957", "#386641", 1000, 1.55, 3300, 155, 0.38, "buggy"),
    ("Gold Rush", "#e9c46a", "#6a040f", 1300, 1.60, 4000, 165, 0.40, "muscle"),
    ("Star Jumper", "#ff70a6", "#70d6ff", 1050, 1.65, 3800, 170, 0.40, "hatch"),
]

NAMES = [c[0] for c in CARS]


def paint(colour):
    return {"color": colour}


def _m(name, shape, pos, scale, material, rot=None):
    return mesh(name, shape, pos, scale, material, rot=rot, layer=V)


def body_parts(style, p, a, r):
    """The shell of a car of `style`: paint `p`, accent `a`, on wheels of radius `r`."""
    y = r + 0.05
    if style == "sport":
        parts = [_m("Body", "box", (0, y + 0.25, 0), (1.9, 0.5, 4.3), p),
                 _m("Cabin", "box", (0, y + 0.7, -0.3), (1.6, 0.42, 1.9), p),
                 _m("Glass", "box", (0, y + 0.72, -0.3), (1.62, 0.3, 1.7), "GlassBlue"),
                 _m("Spoiler", "box", (0, y + 0.85, -2.0), (1.8, 0.07, 0.4), a),
                 _m("SpoilerL", "box", (-0.7, y + 0.65, -2.0), (0.08, 0.35, 0.2), a),
                 _m("SpoilerR", "box", (0.7, y + 0.65, -2.0), (0.08, 0.35, 0.2), a),
                 _m("StripeA", "box", (-0.3, y + 0.51, 0.4), (0.22, 0.02, 3.4), a),
                 _m("StripeB", "box", (0.3, y + 0.51, 0.4), (0.22, 0.02, 3.4), a)]
    elif style == "muscle":
        parts = [_m("Body", "box", (0, y + 0.3, 0), (2.0, 0.6, 4.6), p),
                 _m("Cabin", "box", (0, y + 0.8, -0.5), (1.7, 0.45, 1.9), p),
                 _m("Glass", "box", (0, y + 0.82, -0.5), (1.72, 0.32, 1.7), "GlassBlue"),
                 _m("Scoop", "box", (0, y + 0.68, 1.3), (0.6, 0.2, 0.9), a),
                 _m("Stripe", "box", (0, y + 0.61, 0.2), (0.5, 0.02, 4.5), a),
                 _m("Exhaust", "cylinder", (0.6, y + 0.05, -2.35), (0.14, 0.12, 0.14), "Chrome", rot=(90, 0, 0))]
    elif style == "buggy":
        parts = [_m("Body", "box", (0, y + 0.2, 0), (1.5, 0.4, 3.6), p),
                 _m("Nose", "box", (0, y + 0.3, 1.7), (1.3, 0.3, 0.5), a),
                 _m("CageL", "box", (-0.65, y + 0.85, -0.3), (0.08, 0.9, 1.6), a),
                 _m("CageR", "box", (0.65, y + 0.85, -0.3), (0.08, 0.9, 1.6), a),
                 _m("CageTop", "box", (0, y + 1.3, -0.3), (1.38, 0.08, 1.6), a),
                 _m("Seat", "box", (0, y + 0.55, -0.5), (0.7, 0.5, 0.6), "DarkTrim"),
                 _m("Engine", "box", (0, y + 0.55, -1.5), (0.9, 0.5, 0.6), "Metal")]
    elif style == "monster":
        parts = [_m("Chassis", "box", (0, y + 0.2, 0), (1.8, 0.3, 3.8), "DarkTrim"),
                 _m("Body", "box", (0, y + 0.75, 0), (2.2, 0.7, 4.4), p),
                 _m("Cabin", "box", (0, y + 1.35, -0.4), (1.9, 0.55, 1.9), p),
                 _m("Glass", "box", (0, y + 1.37, -0.4), (1.92, 0.4, 1.7), "GlassBlue"),
                 _m("Flames", "box", (1.11, y + 0.75, 0.6), (0.02, 0.4, 2.0), a),
                 _m("FlamesL", "box", (-1.11, y + 0.75, 0.6), (0.02, 0.4, 2.0), a),
                 _m("LightBar", "box", (0, y + 1.7, 0.2), (1.6, 0.12, 0.2), "HeadLight")]
    else:  # hatch
        parts = [_m("Body", "box", (0, y + 0.35, 0), (1.85, 0.7, 3.8), p),
                 _m("Cabin", "box", (0, y + 0.9, -0.4), (1.75, 0.5, 2.3), p),
                 _m("Glass", "box", (0, y + 0.92, -0.4), (1.77, 0.36, 2.1), "GlassBlue"),
                 _m("Number", "cylinder", (0.94, y + 0.4, 0.0), (0.6, 0.02, 0.6), "SignWhite", rot=(0, 0, 90)),
                 _m("Roof", "box", (0, y + 1.17, -0.4), (1.5, 0.05, 1.9), a)]
    parts += [_m("HeadLightL", "box", (-0.6, y + 0.3, 2.2 if style != "buggy" else 1.96), (0.35, 0.14, 0.04), "HeadLight"),
              _m("HeadLightR", "box", (0.6, y + 0.3, 2.2 if style != "buggy" else 1.96), (0.35, 0.14, 0.04), "HeadLight"),
              _m("TailLightL", "box", (-0.7, y + 0.3, -2.2 if style != "buggy" else -1.8), (0.3, 0.14, 0.04), "TailLight"),
              _m("TailLightR", "box", (0.7, y + 0.3, -2.2 if style != "buggy" else -1.8), (0.3, 0.14, 0.04), "TailLight")]
    return parts


def hero(top):
    """The robot figure riding the car, half size, hidden until a hero jump."""
    return obj("Hero", (0, 0.2, -0.3), scale=(0.42, 0.42, 0.42), layer=V, active=False,
               components=[comp("Animator", controller="Robot")], children=robot.figure())


def template(index):
    name, p_colour, a_colour, mass, grip, torque, top, r, style = CARS[index]
    p, a = paint(p_colour), paint(a_colour)
    wide = 1.0 if style != "monster" else 1.15
    half_track, half_base = 0.86 * wide, 1.35 if style != "buggy" else 1.2
    wheels, wheel_objects = [], []
    for wname, sx, sz, front in (("WheelFL", -1, 1, True), ("WheelFR", 1, 1, True),
                                 ("WheelRL", -1, -1, False), ("WheelRR", 1, -1, False)):
        wheel_objects.append(_m(wname, "cylinder", (sx * half_track, r, sz * half_base), (2 * r, 0.3, 2 * r), "Tyre",
                                rot=(0, 0, 90)))
        wheels.append({"visual": wname, "steer": front, "drive": True, "handbrake": not front})
    top_y = {"sport": 1.0, "muscle": 1.1, "buggy": 1.45, "monster": 1.7, "hatch": 1.3}[style] + r  # on the roof
    height = {"sport": 0.9, "muscle": 1.1, "buggy": 1.0, "monster": 1.6, "hatch": 1.2}[style]
    length = 4.3 if style != "buggy" else 3.8
    children = body_parts(style, p, a, r) + wheel_objects + [
        hero(top_y),
        obj("HeroSeat", (0, 0.2, -0.3), layer=V),
        obj("HeroTop", (0, top_y, -0.3), layer=V),
        obj("All Audio Sources", layer=V, components=[
            comp("AudioSource", clip="CarEngine", loop=True, playOnAwake=True, volume=0.6)]),
    ]
    return obj(f"StuntCar{index}", tag="Player", layer=V, components=[
        comp("Rigidbody", mass=mass, angularDrag=0.8),
        comp("BoxCollider", size=[1.9 * wide, height, length], center=[0, r + 0.05 + height / 2, 0]),
        comp("VehicleController", wheels=wheels, wheelRadius=r, engineTorque=torque * 2, brakeTorque=5200,
             maxSpeed=top, tyreGrip=grip, steerAngle=32, highSpeedSteerAngle=9,
             suspensionStiffness=120, suspensionCompression=4.5, suspensionRelaxation=6.0,
             suspensionRestLength=0.3, suspensionTravel=0.3, engineSoundClip="CarEngine",
             canControl=False),
        comp("HeroStunt", hero="Hero", startPos="HeroSeat", targetPos="HeroTop"),
        comp("HandleTyreGrip"),
        comp("FailCheck"),
        comp("AllAudioSources"),
    ], children=children)
