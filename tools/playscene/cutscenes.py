"""The opening scenes of the City levels: each level's "CutScene" object
with one of the six scene scripts (CutScene1..CutScene6), its cameras,
effects, vehicles on their paths, people, sounds, the ringing phone, and the
call: the call button and the two call messages on the scene's own canvas,
with the call sequence (AttendCall1..5) that the button starts.

    build(lv, kind, path) -> (cut_scene_object, call_button_path or None)

The scenes are laid out in a frame of the level's road: on a driving level
its origin is where the ambulance parks (PickPoint), its heading the road's;
on a level played on foot the origin is the patient and the heading the
nearest street's. side is metres to the right of the heading, ahead metres
along it.

Every scene runs to its call button (or, for CutScene6, to its instruction
panel) with no input: the events the scripts wait for are bound here to path
ends and path points (CutScene1.PlayerOn to the lead police car's arrival,
CutScene2.SartMoving to the opening camera's flight, CutScene4.PlayCrashSound
to the crashing car setting off, CutScene5.HeartAttack to the walker's last
step, CameraAnimation.CameraAnim to the police car's first point).

Only the call button's parent group is switched off when a scene ends, so
the button sits in a group of its own on the scene's canvas.
"""

import math

from . import people, props
from . import worldmap as wm
from .hud import BLUE, CREAM, GREEN, INK, RED, WHITE, call, fill, image, node, place, show, tap_button, \
    text
from .parts import CHARACTERS, EFFECTS, PROPS, VEHICLES, comp, dist, forward, group, mesh, obj, r3, right, \
    yaw_toward

CAMERA_DEPTH = 2          # over the opening camera and the play cameras
CALL_CANVAS_ORDER = 5     # over the HUD (0), under its panels (10)
CAMERA_FOV = 55
# The key that answers the call, as it presses an action button (Enter is
# the skip button's, which shows at the same time).
CALL_KEY = "E"


# ------------------------------------------------------------ the road frame

class Frame:
    """The level's road: `at(side, ahead, up)` is a world position on the
    ground there, `yaw(d)` a heading d degrees from the road's."""

    def __init__(self, origin, heading):
        self.o = origin
        self.h = heading

    def xz(self, side, ahead):
        f, r = forward(self.h), right(self.h)
        return (self.o[0] + r[0] * side + f[0] * ahead, self.o[1] + r[1] * side + f[1] * ahead)

    def at(self, side, ahead, up=0.0):
        x, z = self.xz(side, ahead)
        return (x, wm.ground_height(x, z) + up, z)

    def local(self, x, z):
        """(side, ahead) of the world point (x, z)."""
        f, r = forward(self.h), right(self.h)
        dx, dz = x - self.o[0], z - self.o[1]
        return (dx * r[0] + dz * r[1], dx * f[0] + dz * f[1])

    def yaw(self, d=0.0):
        return self.h + d


def street_heading(x, z):
    """The heading of the street nearest to (x, z): along x or along z."""
    dz = min(abs(z - line) for line in wm.LINES)
    dx = min(abs(x - line) for line in wm.LINES)
    return 90.0 if dz <= dx else 0.0


def in_city_grid(x, z):
    return -wm.HALF - 5 <= x <= wm.HALF + 5 and -wm.HALF - 5 <= z <= wm.HALF + 5


def snapped(x, z, yaw):
    """In the city grid: the heading of the street at (x, z) (the one of its
    two directions nearest `yaw`) and the point on that street's centre line,
    so the scene's cameras and vehicles keep to the road."""
    along = street_heading(x, z)
    options = [along, along + 180.0]
    heading = min(options, key=lambda h: abs((yaw - h + 180.0) % 360.0 - 180.0))
    if along == 90.0:
        z = min(wm.LINES, key=lambda line: abs(line - z))
    else:
        x = min(wm.LINES, key=lambda line: abs(line - x))
    return (x, z), heading


def frame_of(lv):
    if lv.pick:
        x, z, yaw = lv.pick
    else:
        x, _, z, _ = lv.patient
        yaw = street_heading(x, z)
    if in_city_grid(x, z):
        origin, heading = snapped(x, z, yaw)
        return Frame(origin, heading)
    return Frame((x, z), yaw)


def look(eye, target):
    """Euler angles (pitch down positive, yaw) from `eye` to `target`, both
    world positions."""
    d = dist((eye[0], eye[2]), (target[0], target[2]))
    pitch = math.degrees(math.atan2(eye[1] - target[1], max(d, 0.01)))
    return (pitch, yaw_toward((eye[0], eye[2]), (target[0], target[2])), 0)


def camera(name, eye, target, active=False, children=(), depth=CAMERA_DEPTH):
    return obj(name, eye, look(eye, target), active=active, children=children, components=[
        comp("Camera", fieldOfView=CAMERA_FOV, nearClipPlane=0.3, farClipPlane=400, depth=depth),
        comp("camera_quality_set")])


def j(p, name):
    """The path of `name` under `p`; under a template's root (p empty) the
    name alone."""
    return f"{p}/{name}" if p else name


def hidden(o):
    o["active"] = False
    return o


def source(name, clip, loop=False, volume=0.8, play_on_awake=False):
    return obj(name, components=[comp("AudioSource", clip=clip, loop=loop, playOnAwake=play_on_awake,
                                      volume=volume)])


def path(name, points):
    return obj(name, components=[comp("WaypointPath", points=[r3(p) for p in points])])


def mover(path_ref, speed, start=True, end_events=(), point_events=()):
    fields = {"path": path_ref, "speed": speed, "startOnAwake": start}
    if end_events:
        fields["endEvents"] = list(end_events)
    if point_events:
        fields["pointEvents"] = list(point_events)
    return comp("WaypointMover", **fields)


def event(target, component, operation, point=None, argument=None):
    e = {"target": target, "component": component, "operation": operation}
    if point is not None:
        e["point"] = point
    if argument is not None:
        e["argument"] = argument
    return e


# ----------------------------------------------------------------- the cast

DOCTOR_COAT, POLICE_BLUE = "#f8f9fa", "#1d3557"


def actor(name, pos, yaw, shirt, trousers="#3d405b", skin="Skin", active=True, extra=(), cap=None):
    """A person of the scene, driven by the opening scenes' animator
    controller (Call, Checking, HeartAttack, Running, Walk)."""
    p = people.bystander(name, pos, yaw, shirt, trousers=trousers, skin=skin, looks_at_patient=False)
    p["components"] = [comp("Animator", controller="Person")] + list(extra)
    if cap:
        p["children"].append(mesh("Cap", "cylinder", (0, 2.18, 0), (0.42, 0.08, 0.42), "Cloth", layer=CHARACTERS,
                                  color=cap))
    if not active:
        p["active"] = False
    return p


def police_car(name, pos, yaw, active=True, components=(), children=()):
    car = props.car("Model", (0, 0, 0), 0, "#f8f9fa")
    car["children"] += [
        mesh("Stripe", "box", (0, 0.7, 0), (1.9, 0.18, 4.22), "CarPaint", layer=VEHICLES, color=POLICE_BLUE),
        mesh("LightRed", "box", (-0.3, 1.5, -0.25), (0.5, 0.16, 0.3), "SirenRedGlow", layer=VEHICLES),
        mesh("LightBlue", "box", (0.3, 1.5, -0.25), (0.5, 0.16, 0.3), "SirenBlueGlow", layer=VEHICLES),
    ]
    return obj(name, pos, (0, yaw, 0), layer=VEHICLES, active=active, components=list(components),
               children=[car] + list(children))


def helicopter(name, pos, yaw, components=()):
    paint = "#264653"
    return obj(name, pos, (0, yaw, 0), layer=VEHICLES, components=list(components), children=[
        mesh("Body", "sphere", (0, 0, 0), (2.2, 2.0, 3.6), "CarPaint", layer=VEHICLES, color=paint),
        mesh("Glass", "sphere", (0, 0.2, 1.1), (1.8, 1.3, 1.6), "GlassBlue", layer=VEHICLES),
        mesh("Tail", "box", (0, 0.3, -3.2), (0.35, 0.35, 4.0), "CarPaint", layer=VEHICLES, color=paint),
        mesh("Fin", "box", (0, 0.9, -5.0), (0.12, 1.2, 0.7), "CarPaint", layer=VEHICLES, color=paint),
        mesh("SkidL", "box", (-0.9, -1.2, 0), (0.1, 0.1, 3.2), "Chrome", layer=VEHICLES),
        mesh("SkidR", "box", (0.9, -1.2, 0), (0.1, 0.1, 3.2), "Chrome", layer=VEHICLES),
        obj("Rotor", (0, 1.25, 0), layer=VEHICLES, components=[comp("FanRotate", RotateAxis="Y", speed=900)],
            children=[mesh("BladeA", "box", (0, 0, 0), (9.0, 0.06, 0.32), "DarkTrim", layer=VEHICLES),
                      mesh("BladeB", "box", (0, 0, 0), (0.32, 0.06, 9.0), "DarkTrim", layer=VEHICLES)]),
    ])


# ------------------------------------------------------------------ effects

def sparks(name, pos, active=False):
    return obj(name, pos, layer=EFFECTS, active=active, components=[
        comp("ParticleSystem", emissionRate=60, maxParticles=120, startLifetime=0.6, startSpeed=6, startSize=0.12,
             startColor="#ffe066", gravityModifier=1.0, coneAngle=60, radius=0.2, seed=31),
        comp("MeshRenderer", material="Sparks")])


def blast(name, pos, size=1.0, active=False):
    return obj(name, pos, layer=EFFECTS, active=active, components=[
        comp("ParticleSystem", looping=False, duration=1.2, emissionRate=0, bursts=[{"time": 0, "count": 90}],
             maxParticles=100, startLifetime=1.1, startSpeed=9 * size, startSize=1.4 * size, startColor="#ff7b00",
             gravityModifier=-0.1, coneAngle=80, radius=0.8, seed=43),
        comp("MeshRenderer", material="FireGlow")], children=[
        obj("Flash", (0, 1.5, 0), layer=EFFECTS, components=[
            comp("Light", type="Point", color="#ffb347", intensity=6, range=25 * size)])])


# ----------------------------------------------------------------- the call

# What each scene's caller reports; the doctor's answer says how to get there.
REPORTS = {
    1: "Police here. There was an explosion and a fire. People are hurt, we need you now!",
    2: "Police here. A car ran into someone, people are running everywhere. Come quickly!",
    3: "Police here. A truck and a car crashed, there is fire. A passenger is badly hurt!",
    4: "Police here. There has been a crash. A driver is hurt and cannot get out. Hurry!",
    5: "A man just collapsed in the street. He is not breathing well. Please help!",
}


def answer(lv):
    if lv.kind == "foot":
        return "Hero Robot, it is close by: go there on foot, follow the arrow, and save the patient."
    return "Hero Robot, take the ambulance, follow the arrow to the accident and bring the patient to us."


def message(name, who, color, words, y, active=False):
    """A call message: the speaker on a band, the words typed out letter by
    letter (AutoType) with a letter click."""
    return node(name, [place((0.5, 1), (0, y), (820, 118), (0.5, 1)), image(CREAM, catches=False)], [
        node("Band", [place((0, 0.5), (0, 0), (170, 118), (0, 0.5)), image(color, catches=False)],
             [node("Who", [fill(6), text(who, 26, WHITE, fit=True)])]),
        node("Words", [place((0, 0.5), (186, 0), (620, 104), (0, 0.5)), text(words, 24, INK, align="MiddleLeft",
                                                                             fit=True),
                       comp("AudioSource", clip="TypeClick", playOnAwake=False, volume=0.25),
                       comp("AutoType", letterPause=0.03)]),
    ], active=active)


def call_canvas(p, kind, lv, script, answerable=True):
    """The scene's own canvas: bars over the top and bottom while it plays
    (the scripts' fade panel), the call messages and the call button's
    group. Returns the canvas and the paths the scripts need."""
    c = j(p, "CallCanvas")
    bars = node("CinemaBars", [fill()], [
        node("Top", [place((0.5, 1), (0, 0), (1280, 60), (0.5, 1)), image("#000000", catches=False)]),
        node("Bottom", [place((0.5, 0), (0, 0), (1280, 60), (0.5, 0)), image("#000000", catches=False)]),
    ], active=False)
    children = [bars]
    refs = {"fade": c + "/CinemaBars"}
    if kind <= 5:
        caller = ("POLICE", BLUE) if kind != 5 else ("CALLER", BLUE)
        children += [
            message("First", caller[0], caller[1], REPORTS[kind], -70),
            message("Second", "DOCTOR", RED, answer(lv), -200),
            node("CallGroup", [fill()], [
                tap_button("CallButton", "ANSWER CALL", place((0.5, 0), (0, 110), (320, 90)), GREEN,
                           [call(p, script, "AttendCall"), show(c + "/CallGroup/CallButton", False)],
                           key=CALL_KEY, ink=WHITE, size=34, active=False)
                if answerable else
                # In the showcase the phone rings and the scene moves on.
                node("CallButton", [place((0.5, 0), (0, 110), (320, 90)), image(GREEN, catches=False)],
                     [node("Label", [fill(4), text("INCOMING CALL", 30, WHITE, fit=True)])], active=False),
            ]),
        ]
        refs.update({"first": c + "/First", "second": c + "/Second",
                     "button": c + "/CallGroup/CallButton"})
    canvas = node("CallCanvas", [{"type": "RectTransform"},
                                 {"type": "Canvas", "fields": {"sortingOrder": CALL_CANVAS_ORDER}}], children)
    return canvas, refs


def call_people(lv, frm, p, police_active=False):
    """The policeman and the doctor by the patient, facing the opening view;
    both hidden until the script brings them in."""
    px, _, pz, _ = lv.patient
    ax, az = frm.o if lv.pick else (lv.start[0], lv.start[1])
    d = max(dist((px, pz), (ax, az)), 1.0)
    ux, uz = (ax - px) / d, (az - pz) / d
    spots = []
    for s in (-1.6, 1.6):
        x, z = px + ux * 3.0 - uz * s, pz + uz * 3.0 + ux * s
        spots.append((x, z))
    view = (px + ux * 10, pz + uz * 10)
    police = actor("PoliceMan", wm.at(*spots[0]), yaw_toward(spots[0], view), POLICE_BLUE, trousers="#14213d",
                   skin="SkinMid", active=police_active, cap=POLICE_BLUE)
    doctor = actor("DoctorMan", wm.at(*spots[1]), yaw_toward(spots[1], view), DOCTOR_COAT, trousers="#457b9d",
                   active=False)
    return police, doctor, spots


def people_camera(name, lv, spots, active=False):
    """A camera on the policeman and the doctor, the patient between them."""
    px, py, pz, _ = lv.patient
    mx, mz = (spots[0][0] + spots[1][0]) / 2, (spots[0][1] + spots[1][1]) / 2
    d = max(dist((px, pz), (mx, mz)), 0.5)
    ux, uz = (mx - px) / d, (mz - pz) / d
    eye = (px + ux * 9.0, py + 2.6, pz + uz * 9.0)
    return camera(name, eye, (mx, py + 1.2, mz), active=active)


def call_fields(refs, p, kind, music=None):
    f = {"First": refs["first"], "Second": refs["second"]}
    if kind != 2:  # the street scene's call has no voices
        f.update({"conversationAudioSource": j(p, "Conversation"),
                  "dialogue1": "CallCaller" if kind == 5 else "CallPolice", "dialogue2": "CallDoctor"})
    if music:
        f["gamePlayMusic"] = music
    return f


# ------------------------------------------------------------ the six scenes

def scene1(lv, frm, p):
    """Helicopter, sparks, an explosion and a fire, the police cars."""
    # The blast and the fire beside the accident, on the far side of the patient.
    site_s, site_a = frm.local(lv.patient[0], lv.patient[2])
    site_s, site_a = site_s + (2.5 if site_s >= 0 else -2.5), site_a + 2.0
    site = frm.at(site_s, site_a)
    heli_path = [frm.at(-30, -40, 22), frm.at(-10, -10, 18), frm.at(8, 10, 16), frm.at(30, 40, 20)]
    cars_path = [frm.at(-2.5, -70), frm.at(-2.5, -14)]
    cars_path2 = [frm.at(2.5, -80), frm.at(2.5, -22)]
    police, doctor, spots = call_people(lv, frm, p)
    police_group = group("Police", [police, actor("Officer", frm.at(-4, -6), frm.yaw(30), POLICE_BLUE,
                                                  trousers="#14213d", cap=POLICE_BLUE)], active=False)
    lead = j(p, "PoliceCars/Lead")
    police_cars = group("PoliceCars", [
        police_car("Lead", cars_path[0], frm.yaw(), components=[
            mover(j(p, "PoliceCars/LeadPath"), 10.0, end_events=[event(p, "CutScene1", "PlayerOn")],
                  point_events=[event(lead + "/CamMount", "CameraAnimation", "CameraAnim", point=0)])],
            children=[obj("CamMount", (0, 3.2, -8.5), (12, 0, 0), components=[
                comp("CameraAnimation", ThisCamera=j(p, "PoliceCars/ChaseCamera"))])]),
        police_car("Second", cars_path2[0], frm.yaw(), components=[mover(j(p, "PoliceCars/SecondPath"), 10.0)]),
        path("LeadPath", cars_path), path("SecondPath", cars_path2),
        camera("ChaseCamera", frm.at(-2.5, -80, 3), frm.at(-2.5, -60, 1), active=True),
    ], active=False)
    cams = [
        camera("Camera0", frm.at(-4, -24, 2), heli_path[1], active=False),
        camera("Camera1", frm.at(-4, site_a - 18, 3.5), frm.at(site_s, site_a, 1.5)),
        camera("Camera2", frm.at(4, site_a - 14, 6), frm.at(site_s, site_a, 2)),
        camera("Camera3", frm.at(-3, site_a + 16, 8), frm.at(site_s, site_a, 1)),
        j(p, "PoliceCars/ChaseCamera"),
    ]
    children = [c for c in cams if isinstance(c, dict)] + [
        helicopter("Helicopter", heli_path[0], frm.yaw(40), components=[mover(j(p, "HeliPath"), 5.5)]),
        path("HeliPath", heli_path),
        sparks("Sparks", (site[0], site[1] + 1.2, site[2])),
        blast("Blast", (site[0], site[1] + 0.5, site[2]), size=1.2),
        props.fire("Fire", site, size=1.3, seed=7, active=False),
        police_cars, police_group, doctor,
        source("HelicopterSound", "Helicopter", loop=True, volume=0.6),
        source("SirenSound", "PoliceSiren", loop=True, volume=0.6),
        source("BlastSound", "Blast"),
    ]
    fields = {"CutSceneCameras": [j(p, "") + c["name"] if isinstance(c, dict) else c for c in cams],
              "SparkParticle": j(p, "Sparks"), "BlastParticle": j(p, "Blast"), "fireparticle": j(p, "Fire"),
              "PoliceCars": j(p, "PoliceCars"), "Police": j(p, "Police"), "PoliceMan": j(p, "Police/PoliceMan"),
              "DoctorMan": j(p, "DoctorMan"), "helicopterSource": j(p, "HelicopterSound"),
              "policeSirenSource": j(p, "SirenSound"), "blastSource": j(p, "BlastSound"), "blastClip": "Blast",
              "gameplayMusic": j(p, "SceneMusic")}
    return children, fields, "FadeInPannel", None


def scene2(lv, frm, p):
    """Two cars along the road, the cameras after them, people running."""
    police, doctor, spots = call_people(lv, frm, p)
    fly = [frm.at(-4, -40, 14), frm.at(-3, -20, 10), frm.at(-2, -6, 7)]
    car_a = [frm.at(2.5, -90), frm.at(2.5, 60)]
    car_b = [frm.at(-2.5, 80), frm.at(-2.5, -60)]
    run1 = [frm.at(4, 2), frm.at(4.5, 14), frm.at(4, 30)]
    run2 = [frm.at(3.5, -2), frm.at(4, 10), frm.at(3.5, 26)]
    walker = actor("Civilian0", frm.at(4, 0), frm.yaw(-90), "#ffb703")
    cams = [
        camera("Camera0", fly[0], frm.at(0, 0, 1), active=True, children=()),
        camera("Camera1", frm.at(4, -30, 4), frm.at(2.5, -60, 1)),
        camera("Camera2", frm.at(-4, -10, 5), frm.at(0, 20, 1)),
        camera("Camera3", frm.at(4, 30, 6), frm.at(0, 0, 1)),
        camera("Camera4", frm.at(-3, 40, 9), frm.at(0, 10, 0)),
        camera("Camera5", frm.at(4.5, -8, 3), frm.at(3.5, 6, 1)),
        camera("Camera6", frm.at(-4, 2, 3), frm.at(4, 14, 1)),
    ]
    cams[0]["components"].append(mover(j(p, "FlyPath"), 3.0, end_events=[event(p, "CutScene2", "SartMoving")]))
    children = cams + [
        path("FlyPath", fly),
        obj("CarA", car_a[0], (0, frm.yaw(), 0), layer=VEHICLES,
            components=[mover(j(p, "CarAPath"), 11.0, start=False)], children=[
                props.car("Model", (0, 0, 0), 0, "#e76f51")]),
        obj("CarB", car_b[0], (0, frm.yaw(180), 0), layer=VEHICLES,
            components=[mover(j(p, "CarBPath"), 12.0, start=False)], children=[
                props.car("Model", (0, 0, 0), 0, "#8ecae6")]),
        path("CarAPath", car_a), path("CarBPath", car_b),
        walker,
        actor("Civilian1", run1[0], frm.yaw(), "#9b5de5", active=False,
              extra=[mover(j(p, "Run1Path"), 3.5, start=False)]),
        actor("Civilian2", run2[0], frm.yaw(), "#00bbf9", skin="SkinDark", active=False,
              extra=[mover(j(p, "Run2Path"), 3.8, start=False)]),
        path("Run1Path", run1), path("Run2Path", run2),
        police, doctor,
    ]
    fields = {"Cars": [j(p, "CarA"), j(p, "CarB")], "Cameras": [j(p, "") + c["name"] for c in cams],
              "Civilian": [j(p, "Civilian0"), j(p, "Civilian1"), j(p, "Civilian2")],
              "DoctorMan": j(p, "DoctorMan"), "PoliceMan": j(p, "PoliceMan")}
    return children, fields, "FadeinPannel", None


def scene3(lv, frm, p):
    """A truck and a car, a tyre comes off, a passenger, a blast."""
    police, doctor, spots = call_people(lv, frm, p)
    truck_path = [frm.at(2.2, -95), frm.at(2.2, -4)]
    car_path = [frm.at(2.2, 58), frm.at(2.2, 6)]
    tyre = obj("Tyre", (-0.95, 0.34, 1.35), (0, 0, 0), layer=VEHICLES, components=[
        comp("Animator", controller="Prop", applyRootMotion=True)], children=[
        mesh("Wheel", "cylinder", (0, 0, 0), (0.7, 0.14, 0.7), "Tyre", rot=(0, 0, 90), layer=VEHICLES)])
    passenger = actor("Passenger", (1.9, 0.0, 0.2), 90, "#ef476f", active=False)
    car = obj("Car", car_path[0], (0, frm.yaw(180), 0), layer=VEHICLES,
              components=[mover(j(p, "CarPath"), 4.0)],
              children=[props.car("Model", (0, 0, 0), 0, "#f4a261"), tyre, passenger])
    truck = obj("Truck", truck_path[0], (0, frm.yaw(), 0), layer=VEHICLES,
                components=[mover(j(p, "TruckPath"), 6.1)], children=[{"template": "TruckTrailer", "name": "Model"}])
    crash = frm.at(2.2, 1.0)
    cams = [
        camera("Camera0", frm.at(-4, -60, 3), frm.at(2.2, -85, 1.5)),
        camera("Camera1", frm.at(-4, 30, 3), frm.at(2.2, 40, 1)),
        camera("Camera2", frm.at(-3.5, 11, 1.8), frm.at(1, 6, 0.6)),
        camera("Camera3", frm.at(-4, -24, 5), frm.at(2.2, -10, 1.5)),
        camera("Camera4", frm.at(-4.5, 22, 8), crash),
    ]
    children = cams + [
        truck, car, path("TruckPath", truck_path), path("CarPath", car_path),
        blast("Blast", (crash[0], crash[1] + 0.8, crash[2]), size=1.3),
        props.fire("Fire", crash, size=1.4, seed=9, active=False),
        police, doctor,
        source("TruckSound", "TruckEngine", loop=True, volume=0.6),
        source("CarSound", "CarEngine", loop=True, volume=0.5),
        source("EffectsSound", "Blast"),
    ]
    fields = {"Cameras": [j(p, "") + c["name"] for c in cams], "Passangers": [j(p, "Car/Passenger")],
              "Tyres": [j(p, "Car/Tyre")], "Objects": [j(p, "Blast"), j(p, "Fire")],
              "PoliceMan": j(p, "PoliceMan"), "DoctorMan": j(p, "DoctorMan"), "carSoundSource": j(p, "CarSound"),
              "truckSoundSource": j(p, "TruckSound"), "soundEffectsSource": j(p, "EffectsSound"),
              "blastSound": "Blast"}
    return children, fields, None, j(p, "SceneMusic")


def scene4(lv, frm, p):
    """Two cars crash head on, smoke, a police car comes."""
    police, doctor, spots = call_people(lv, frm, p)
    crash = frm.at(2.0, 4.0)
    a_path = [frm.at(2.0, -70), frm.at(2.0, 1.6)]
    b_path = [frm.at(2.0, 62), frm.at(2.0, 6.4)]
    # Car A sets off at once and reaches the crash trigger 6.2 s later, when
    # PlayCrashSound's delayed crash plays.
    speed_a = (dist((a_path[0][0], a_path[0][2]), (a_path[1][0], a_path[1][2])) - 1.0) / 6.2
    speed_b = dist((b_path[0][0], b_path[0][2]), (b_path[1][0], b_path[1][2])) / 6.2
    car_a = obj("CarA", a_path[0], (0, frm.yaw(), 0), layer=VEHICLES, tag="DrivingCar", components=[
        mover(j(p, "CarAPath"), round(speed_a, 3), point_events=[event(p, "CutScene4", "PlayCrashSound", point=0)]),
        comp("Rigidbody", isKinematic=True, useGravity=False),
        comp("BoxCollider", size=[1.9, 1.4, 4.2], center=[0, 0.8, 0]),
        comp("Animator")], children=[props.car("Model", (0, 0, 0), 0, "#e63946")])
    car_b = obj("CarB", b_path[0], (0, frm.yaw(180), 0), layer=VEHICLES,
                components=[mover(j(p, "CarBPath"), round(speed_b, 3))],
                children=[props.car("Model", (0, 0, 0), 0, "#2a9d8f")])
    hit = obj("CrashPoint", frm.at(2.0, 3.2, 0.8), (0, frm.yaw(), 0), components=[
        comp("BoxCollider", isTrigger=True, size=[3.0, 2.0, 1.0]), comp("Hitcar")])
    police_path = [frm.at(-2.5, -75), frm.at(-2.5, -12)]
    cams = [
        camera("Camera0", frm.at(-4, -40, 2.5), frm.at(2, -65, 1)),
        camera("Camera1", frm.at(-4, -8, 3), crash),
        camera("Camera2", frm.at(-4, 16, 4), crash),
        camera("Camera3", frm.at(-3.5, 12, 2), frm.at(2, 5, 0.8)),
        camera("Camera4", frm.at(-4, -4, 4), frm.at(-2.5, -45, 1)),
    ]
    children = cams + [
        car_a, car_b, hit, path("CarAPath", a_path), path("CarBPath", b_path),
        actor("Driver0", frm.at(-4.5, 8), frm.yaw(160), "#6c757d"),
        hidden(people.lying_patient("Driver1", people.look(lv.n + 3), frm.at(4.4, 3.0, 0.15), frm.yaw(90))),
        blast("Explosion", (crash[0], crash[1] + 0.6, crash[2])),
        hidden(props.smoke("Smoke", (crash[0], crash[1] + 1.0, crash[2]), rate=10, size=1.8, seed=19)),
        police_car("PoliceCar", police_path[0], frm.yaw(), active=False,
                   components=[mover(j(p, "PoliceCarPath"), 9.0, start=False)]),
        path("PoliceCarPath", police_path),
        people_camera("PoliceManCamera", lv, spots),
        police, doctor,
        source("Car1Sound", "CarEngine", loop=True, volume=0.5),
        source("Car2Sound", "CarEngine", loop=True, volume=0.5),
        source("PoliceSiren", "PoliceSiren", loop=True, volume=0.6),
        source("CrashSound", "Crash"),
        source("EffectsSound", "Crash"),
    ]
    fields = {"Drivers": [j(p, "Driver0"), j(p, "Driver1")], "cars": [j(p, "CarA"), j(p, "CarB"), j(p, "PoliceCar")],
              "Cameras": [j(p, "") + c["name"] for c in cams], "DoctorMan": j(p, "DoctorMan"),
              "PoliceMan": j(p, "PoliceMan"), "policeManCamera": j(p, "PoliceManCamera"),
              "explosionObject": j(p, "Explosion"), "smokeObject": j(p, "Smoke"), "crashSound": j(p, "CrashSound"),
              "car1AudioSource": j(p, "Car1Sound"), "car2AudioSource": j(p, "Car2Sound"),
              "policeCarSirenAudioSource": j(p, "PoliceSiren"), "soundsEffectsSource": j(p, "EffectsSound"),
              "otherCrashSound": "Crash", "gameplayMusic": j(p, "SceneMusic")}
    return children, fields, None, None


def scene5(lv, frm, p):
    """A man walks along the street and collapses; two people check on him."""
    px, py, pz, pyaw = lv.patient
    police, doctor, spots = call_people(lv, frm, p)
    end = (px, pz)
    start = frm.xz(0.0, -29.0)
    walk = [wm.at(*start), wm.at(*frm.xz(0.0, -14.0)), wm.at(*end)]
    walker = actor("Walker", walk[0], frm.yaw(), "#e9c46a", extra=[
        mover(j(p, "WalkPath"), 1.1, end_events=[event(p, "CutScene5", "HeartAttack")],
              point_events=[event(j(p, "Walker"), "Animator", "Play", point=0, argument="Walk")])])
    helper1 = actor("Helper1", wm.at(*frm.xz(2.5, 2.0)), yaw_toward(frm.xz(2.5, 2.0), end), "#118ab2",
                    skin="SkinDark")
    helper2 = actor("Helper2", wm.at(*frm.xz(-2.2, 1.5)), yaw_toward(frm.xz(-2.2, 1.5), end), "#06d6a0",
                    skin="SkinMid")
    cams = [
        camera("Camera0", wm.at(*frm.xz(-4, -36), 4.0), wm.at(*frm.xz(0, -24), 1.2)),
        camera("Camera1", wm.at(*frm.xz(4, -6), 2.5), wm.at(*frm.xz(0, -14), 1.2)),
        camera("Camera2", wm.at(*frm.xz(-4, 6), 2.2), wm.at(*frm.xz(0, -3), 1.0)),
        camera("Camera3", wm.at(*frm.xz(4, -7), 2.6), wm.at(*end, 0.6)),
    ]
    children = cams + [walker, path("WalkPath", walk), helper1, helper2, police, doctor]
    fields = {"Characters": [j(p, "Walker"), j(p, "Helper1"), j(p, "Helper2")],
              "Cameras": [j(p, "") + c["name"] for c in cams], "DoctorMan": j(p, "DoctorMan"),
              "PoliceMan": j(p, "PoliceMan"), "gameplayMusic": j(p, "SceneMusic")}
    return children, fields, None, None


SCENES = {1: scene1, 2: scene2, 3: scene3, 4: scene4, 5: scene5}


def build(lv, kind, p, opening_view, site=True, showcase_seconds=None):
    """The cut scene object at path `p` and its call button's path.
    `opening_view` is the opening camera's pose object (kept as the view
    between the scene's own cameras). With `site` the level's accident site
    shows with it. With `showcase_seconds` it is a showcase template (`p`
    empty: its paths are its own): it plays for that long, with a call that
    only rings."""
    frm = frame_of(lv)
    showcase = showcase_seconds is not None
    canvas, refs = call_canvas(p, kind, lv, f"AttendCall{kind}", answerable=not showcase)
    components = []
    children = [canvas, source("CallRingSound", "CallRing", volume=0.8)]
    if showcase:
        components.append(comp("NextCutScene", seconds=showcase_seconds))
    else:
        components.append(comp("VehicleCamPos", cam="Main Camera", camPos=j(p, "OpeningView")))
        children.insert(0, opening_view)
    # The accident site shows with the scene; the heart attack's patient only
    # once play starts (the walker is the patient until then).
    if site and kind != 5:
        components.append(comp("activeobjec", obj=lv.path + "/Site"))
    if kind == 6:
        components.append(comp("CutScene6", skipBt="HUD/SkipButton"))
        return obj("CutScene", active=False, components=components, children=children), None

    scene_children, fields, fade_field, own_music = SCENES[kind](lv, frm, p)
    fields["CallButton"] = refs["button"]
    if fade_field:
        fields[fade_field] = refs["fade"]
    components.append(comp(f"CutScene{kind}", **fields))
    if not showcase:
        components.append(comp(f"AttendCall{kind}", **call_fields(refs, p, kind, own_music)))
    children += scene_children + [
        source("Conversation", "CallDoctor", volume=0.9),
        source("SceneMusic", "MusicCity", loop=True, volume=1.0, play_on_awake=True),
    ]
    return obj("CutScene", active=showcase, components=components, children=children), refs["button"]
