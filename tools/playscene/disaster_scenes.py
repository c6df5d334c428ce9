"""The disaster scenes that open four City levels in place of an accident
scene: each level's "CutScene" object with its script, cameras, people,
vehicles, effects and sounds, and the templates the scripts copy (the
bomb, its explosion, the gunman's bullet).

    build(lv, scene, p, opening_view) -> (cut_scene_object, call_button_path or None)
    TEMPLATES: name -> builder of the templates (content/templates/)

The scenes (CITY_DISASTERS in levels.py names them per level):
  "bombs"    BombAttackScene with CameraBomb: a jet flies over the street;
             its path point calls ShootMisile; the bombs (RotateBullet,
             RocketCollision) fall and blow up; the panel at 17.8 s.
  "tower"    TowerShockScene with TowerCam: a worker on a power tower gets a
             shock among sparks and falls; the panel 12.7 s in.
  "shooting" Shooting with CameraEffect and civilians (SetCivillianDestination,
             one of them tagged "Dead"): a gunman fires on a car, the police
             and a doctor come, the phone rings, and the call button starts
             the call AttendCall6.
  "fall"     ManThings: a man walks off the scaffolding; his path's end calls
             Fall; the panel 2 s later.
"""

from . import people, props
from .cutscenes import (CALL_KEY, CAMERA_DEPTH, actor, answer, blast, call_fields, call_people, camera, event,
                        frame_of, j, message, mover, path, people_camera, police_car, source, sparks)
from .hud import BLUE, GREEN, RED, WHITE, call, fill, node, place, show, tap_button
from .parts import EFFECTS, PROPS, VEHICLES, comp, mesh, obj, yaw_toward
from .jungle_scenes import blood, effects, muzzle_flash, person

CALL_CANVAS_ORDER = 5
SHOOTING_REPORT = "Police here. A gunman opened fire on a car. The driver is hit and bleeding. Come at once!"


# --------------------------------------------------------------- templates

def misile():
    return obj("Misile", layer=EFFECTS, components=[
        comp("Rigidbody", mass=50),
        comp("CapsuleCollider", radius=0.25, height=1.6, direction=2),
        comp("RotateBullet"), comp("RocketCollision")], children=[
        obj("Trail", (0, 0, -0.9), layer=EFFECTS, components=[
            comp("ParticleSystem", emissionRate=30, maxParticles=80, startLifetime=1.5, startSpeed=0.5,
                 startSize=0.6, startColor="#adb5bd", coneAngle=10, radius=0.1, seed=11),
            comp("MeshRenderer", material="Smoke")]),
        mesh("Shell", "capsule", (0, 0, 0), (0.5, 0.8, 0.5), "Metal", rot=(90, 0, 0), layer=EFFECTS),
        mesh("Fin", "box", (0, 0, -0.7), (0.9, 0.05, 0.3), "DarkTrim", layer=EFFECTS),
    ])


def explosion():
    boom = blast("Explosion", (0, 0.5, 0), size=1.6, active=True)
    boom["children"].append(props.fire("Fire", (0, 0, 0), size=1.1, seed=13))
    return boom


def bullet():
    return obj("Bullet", layer=EFFECTS, components=[
        comp("Rigidbody", mass=0.05, useGravity=False),
        comp("SphereCollider", radius=0.05), comp("RocketCollision")], children=[
        mesh("Slug", "capsule", (0, 0, 0), (0.06, 0.1, 0.06), "Chrome", rot=(90, 0, 0), layer=EFFECTS)])


TEMPLATES = {"Misile": misile, "Explosion": explosion, "Bullet": bullet}


# ----------------------------------------------------------------- scenes

def jet(name, pos, yaw, components=()):
    paint = "#6c757d"
    return obj(name, pos, (0, yaw, 0), layer=VEHICLES, components=list(components), children=[
        mesh("Fuselage", "capsule", (0, 0, 0), (1.2, 4.0, 1.2), "CarPaint", rot=(90, 0, 0), layer=VEHICLES,
             color=paint),
        mesh("Wings", "box", (0, 0, 0), (11.0, 0.15, 2.2), "CarPaint", layer=VEHICLES, color=paint),
        mesh("Tail", "box", (0, 1.0, -3.4), (0.15, 1.8, 1.2), "CarPaint", layer=VEHICLES, color=paint),
        mesh("Canopy", "sphere", (0, 0.5, 2.0), (0.8, 0.6, 1.4), "GlassBlue", layer=VEHICLES),
    ])


def scene_bombs(lv, frm, p):
    fly = [frm.at(0, -160, 40), frm.at(0, -20, 40), frm.at(0, 200, 45)]
    # The bomb camera's mount (CameraBomb, running from the scene's start)
    # sits under a rig; the camera itself (cam2) on the mount shows from 4 s.
    eye = frm.at(14, 34, 6)
    cam2 = camera("Cam2", (0, 0, 0), (0, 0, 1))
    cam2.pop("rotation", None)
    cam2["active"] = False
    holder = obj("Holder", eye, components=[comp("CameraBomb", targets=[
        j(p, "Jet"), j(p, "Jet"), j(p, "BlastPoint0")])], children=[cam2])
    rig = obj("CamRig", children=[holder])
    blasts = [frm.at(s, a) for s, a in ((-4, 2), (4, 6), (-3, 12), (5, 16))]
    children = [
        camera("Cam1", frm.at(-10, -40, 3), fly[1], active=True), rig,
        jet("Jet", fly[0], frm.yaw(), components=[mover(j(p, "JetPath"), 16.0, point_events=[
            event(p, "BombAttackScene", "ShootMisile", point=1)])]),
        path("JetPath", fly),
        obj("MisilePoint1", (fly[1][0] - 1.5, fly[1][1] - 1.5, fly[1][2]), (90, frm.yaw(), 0)),
        obj("MisilePoint2", (fly[1][0] + 1.5, fly[1][1] - 1.5, fly[1][2] + 6), (90, frm.yaw(), 0)),
        source("JetSound", "Helicopter", loop=True, volume=0.9), effects("Effects"),
    ] + [obj(f"BlastPoint{i}", b) for i, b in enumerate(blasts)]
    fields = {"misile": {"template": "Misile"}, "explosion": {"template": "Explosion"}, "cam1": j(p, "Cam1"),
              "cam2": j(p, "CamRig/Holder/Cam2"), "misilePoint1": j(p, "MisilePoint1"),
              "misilePoint2": j(p, "MisilePoint2"), "explosionPoints": [j(p, f"BlastPoint{i}") for i in range(4)],
              "cb": {"path": j(p, "CamRig/Holder"), "component": "CameraBomb"}, "jetSound": j(p, "JetSound"),
              "soundEffects": j(p, "Effects"), "bombFalling": "ManFalling", "blastSound": "Blast"}
    return [comp("BombAttackScene", **fields)], children, None


def scene_tower(lv, frm, p):
    base = frm.at(7, 10)
    top = (base[0], base[1] + 12.0, base[2])
    tower = obj("Tower", base, layer=PROPS, children=[
        mesh(f"Leg{i}", "box", (x, 6, z), (0.25, 12, 0.25), "Metal", layer=PROPS)
        for i, (x, z) in enumerate(((-1.2, -1.2), (1.2, -1.2), (-1.2, 1.2), (1.2, 1.2)))] + [
        mesh("Deck", "box", (0, 12, 0), (3.2, 0.2, 3.2), "Metal", layer=PROPS),
        mesh("Arm", "box", (0, 13.4, 0), (7.0, 0.25, 0.25), "Metal", layer=PROPS),
        mesh("Wire", "box", (0, 13.2, 4), (0.05, 0.05, 8), "DarkTrim", layer=PROPS)])
    worker = person("Worker", (top[0], top[1] + 0.1, top[2]), frm.yaw(180), "#f77f00", pose="Idle")
    lying = people.lying_patient("WorkerDown", lv.look, frm.at(7, 7.5, 0.15), frm.yaw(90))
    lying["active"] = False
    cam = camera("Cam", frm.at(-14, -14, 6), top, active=True)
    cam["components"].append(comp("TowerCam", target=j(p, "Worker")))
    children = [
        cam, tower, worker, lying,
        sparks("Sparks0", (top[0] + 0.4, top[1] + 1.4, top[2])), sparks("Sparks1", (top[0] - 0.4, top[1] + 1.3, top[2])),
        effects("Effects"),
    ]
    fields = {"workerAnim": j(p, "Worker"), "sparkParticles": [j(p, "Sparks0"), j(p, "Sparks1")],
              "worker1": j(p, "Worker"), "worker2": j(p, "WorkerDown"), "audioSource": j(p, "Effects"),
              "manFallingClip": "ManFalling", "shockClip": "ElectricShock"}
    return [comp("TowerShockScene", **fields)], children, None


def shooting_canvas(p, lv):
    """The shooting scene's canvas: the two call messages and the call
    button in a group of its own (the only thing switched off when the
    scene ends)."""
    c = j(p, "CallCanvas")
    children = [
        message("First", "POLICE", BLUE, SHOOTING_REPORT, -70),
        message("Second", "DOCTOR", RED, answer(lv), -200),
        node("CallGroup", [fill()], [
            tap_button("CallButton", "ANSWER CALL", place((0.5, 0), (0, 110), (320, 90)), GREEN,
                       [call(p, "AttendCall6", "AttendCall"), show(c + "/CallGroup/CallButton", False)],
                       key=CALL_KEY, ink=WHITE, size=34, active=False)]),
    ]
    canvas = node("CallCanvas", [{"type": "RectTransform"},
                                 {"type": "Canvas", "fields": {"sortingOrder": CALL_CANVAS_ORDER}}], children)
    refs = {"first": c + "/First", "second": c + "/Second", "button": c + "/CallGroup/CallButton"}
    return canvas, refs


def scene_shooting(lv, frm, p):
    police, doctor, spots = call_people(lv, frm, p)
    gun_at = frm.at(-6, 14)
    spot = frm.at(-4, 9)
    car_at = frm.at(1.5, 4)
    # From his place the gunman faces the car he fires on.
    aim = yaw_toward((spot[0], spot[2]), (car_at[0], car_at[2]))
    gunman = actor("Gunman", gun_at, frm.yaw(200), "#222222", trousers="#111111")
    gunman["children"] += [
        obj("Barrel", (0.3, 1.45, 0.8)),
        muzzle_flash("MuzzleFlash", (0.3, 1.45, 0.85)),
        obj("Muzzle", (0.3, 1.45, 0.9), layer=EFFECTS, components=[
            comp("ParticleSystem", looping=False, duration=0.1, emissionRate=0, bursts=[{"time": 0, "count": 12}],
                 maxParticles=20, startLifetime=0.12, startSpeed=5, startSize=0.2, startColor="#ffd166",
                 coneAngle=20, radius=0.02, seed=29, playOnAwake=False),
            comp("MeshRenderer", material="FireGlow")])]
    car_path = [frm.at(2.5, -70), frm.at(2.5, -12)]
    # The effect camera comes up the street (CameraEffect: 15 m toward the
    # crossing, where the car and the people are), stands while the gunman
    # takes his place, closes in on him while he fires to stop 8 m short,
    # then turns to the police car's arrival and to the shot car. It keeps
    # to the road, clear of the park trees beside it.
    targets = [frm.at(2.5, 3, 1.2), frm.at(-4, 9, 1.5), frm.at(-4, 9, 1.5), frm.at(2.5, -12, 1), frm.at(1.5, 4, 0.8)]
    # Both cameras are on from the start: the effect camera draws over the
    # people camera until "OnPoliceMan" switches it off.
    effect_cam = camera("EffectCam", frm.at(3, -28, 3.5), targets[0], active=True, depth=CAMERA_DEPTH + 1)
    effect_cam["components"].append(comp("CameraEffect", targets=[j(p, f"Look{i}") for i in range(5)]))
    civilians = []
    for i, (side, ahead, shirt, dead) in enumerate(((3, 4, "#e63946", True), (-2, 3, "#a8dadc", False),
                                                    (4, -2, "#ffb703", False))):
        who = actor(f"Civilian{i}", frm.at(side, ahead), frm.yaw(150 + 40 * i), shirt, extra=[
            comp("NavAgent", enabled=False, speed=3.5, radius=0.4),
            comp("SetCivillianDestination", dest=j(p, f"Refuge{i}"))])
        who["children"].append(blood("blood"))
        if dead:
            who["tag"] = "Dead"
        civilians.append(who)
    canvas, refs = shooting_canvas(p, lv)
    children = [
        canvas, source("CallRingSound", "CallRing", volume=0.8),
        effect_cam, people_camera("PeopleCam", lv, spots, active=True),
        gunman, obj("ShootPosition", spot, (0, aim, 0)),
        police_car("PoliceCar", car_path[0], frm.yaw(), active=False, components=[
            mover(j(p, "PoliceCarPath"), 9.0)]),
        path("PoliceCarPath", car_path),
        props.car("Car", car_at, frm.yaw(10), "#2a9d8f"),
        police, doctor,
        source("CarSound", "CarEngine", loop=True), source("Gunfire", "Bullets", loop=True),
        source("Siren", "PoliceSiren", loop=True),
        source("Conversation", "Dialogue1", volume=0.9),
    ] + [obj(f"Look{i}", t) for i, t in enumerate(targets)] + civilians + [
        obj(f"Refuge{i}", frm.at(side, ahead)) for i, (side, ahead) in enumerate(((12, 20), (-12, -10), (14, -14)))]
    # The police car's mover waits, switched off, for "OnPoliceCar".
    children[6]["components"][0]["enabled"] = False
    fields = {"shooter": j(p, "Gunman"), "bulletPoint": j(p, "Gunman/Barrel"), "shootPosition": j(p, "ShootPosition"),
              "bullet": {"template": "Bullet"}, "muzzle": j(p, "Gunman/Muzzle"), "anim": j(p, "Gunman"),
              "car": j(p, "PoliceCar"), "policeCar": j(p, "PoliceCar"), "policeMan": j(p, "PoliceMan"),
              "doctorMan": j(p, "DoctorMan"), "callButton": refs["button"], "effectCam": j(p, "EffectCam"),
              "muzzleFlashParticle": j(p, "Gunman/MuzzleFlash"), "carSource": j(p, "CarSound"),
              "bulletEffectsSource": j(p, "Gunfire"), "policeSirenSource": j(p, "Siren")}
    components = [comp("Shooting", **fields),
                  comp("AttendCall6", **call_fields(refs, p, True, music=None))]
    return components, children, refs["button"]


def scene_fall(lv, frm, p):
    px, py, pz, _ = lv.patient
    plank = 6.0
    foot = (px, pz)
    up = (px, py + plank, pz - 2.5)
    walk = [(px - 2.5, py + plank, pz - 2.5), up, (px, py + plank - 0.4, pz - 1.6), (px, py + 0.1, pz)]
    scaffold = obj("Scaffold", (px, py, pz - 2.5), layer=PROPS, children=[
        mesh(f"Pole{i}", "box", (x, plank / 2, z), (0.12, plank + 1.5, 0.12), "Metal", layer=PROPS)
        for i, (x, z) in enumerate(((-3.5, -0.6), (1.0, -0.6), (-3.5, 0.6), (1.0, 0.6)))] + [
        mesh("Plank", "box", (-1.25, plank - 0.1, 0), (4.8, 0.1, 1.2), "WoodPlank", layer=PROPS)])
    man = actor("Man", walk[0], 0, "#fb8500", extra=[
        comp("ManThings"),
        mover(j(p, "ManPath"), 2.5, end_events=[event(j(p, "Man"), "ManThings", "Fall")])])
    man["children"].append(blood("blood"))
    cam = camera("Cam", (px + 9, py + 4, pz - 8), (px, py + 3, pz - 1.5), active=True)
    children = [cam, scaffold, man, path("ManPath", walk)]
    return [], children, None


SCENES = {"bombs": scene_bombs, "tower": scene_tower, "shooting": scene_shooting, "fall": scene_fall}


def build(lv, scene, p, opening_view):
    frm = frame_of(lv)
    components, children, button = SCENES[scene](lv, frm, p)
    base = [comp("VehicleCamPos", cam="Main Camera", camPos=j(p, "OpeningView"))]
    if scene != "fall":
        base.append(comp("activeobjec", obj=lv.path + "/Site"))
    return obj("CutScene", active=False, components=base + components,
               children=[opening_view] + children), button
