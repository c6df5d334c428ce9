"""The opening scenes of the Jungle levels: each level's "CutScene" object
with one of the animal or predator scene scripts, its cameras, the animals
(figures of our own, with clip players and their clips), people, paths,
sounds, and the bindings of the scripts' event operations to path ends and
path points, so that every scene reaches its instruction panel with no input.

    build(lv, scene, p, opening_view) -> cut_scene_object
    gameplay(lv, scene, p) -> objects shown with the level's GamePlay group
    sight_lines(lv, scene) -> ground segments from the scene's cameras to
                              what they frame, kept clear of plants

The scenes play in the frame of the level's track (cutscenes.Frame): origin
where the ambulance parks, heading the track's; the patient lies 5 m left
and 9 m ahead, so the animals act further along the track.

The scenes (JUNGLE_SCENES in levels.py names one per level):
  "bear"     BearAccidentScene: a car hits a bear crossing the track; the
             car's path end calls BearAccident.Hit and Complete.
  "croco"    CrocoAccidentScene: an elephant charges a crocodile (its path
             point calls ElephantAttack.Attack, its end CrocoAccident.Hit and
             Complete); CrocoCam moves the second camera.
  "dog"      DogAccidentScene: a car hits a dog (DogAccident.Hit, Complete at
             the car's path end); the dog carries its camera "Camera1" (DogCam).
  "dogattack" DogAttackScene: a dog chases a villager (DogThings.IncreaseSpeed
             and Attack at a path point, OnPanel at the path end).
  "sheep"    SheepStuck: a sheep walks to the water (SheepThings.Drinking and
             StartDoing at its path end) and sinks; a lamb follows it
             (FollowDestiny), a second sheep heads home (SheepSaved).
  "hunter"   AnimalShootScene with AnimalShootCamera: a hunter shoots a
             trotting deer.
  "chase"    GoToDestination on "Tiger" and "Gazelle": the gazelle turns at
             its "Destiny" triggers; with `roar` the JungleCutSceneTwo cue.
  "dying"    GoToDestination2: a wounded boar limps (AnimSpeedAdjustment
             slows its walk) and falls; on that level
             a tiger (TigerEscape) runs off when the robot or the ambulance
             comes near.
  "fight"    TigerLionFight with TigerFight, LionFight and TigerLionFightCam.
"""

import math

from .cutscenes import camera, event, frame_of, j, mover, path, source
from .parts import ANIMALS, EFFECTS, comp, forward, mesh, obj, right, yaw_toward
from . import people, props

# Coat colours of the animals.
COATS = {
    "bear": "#5e3b1f", "crocodile": "#3a5a40", "dog": "#b08968", "cat": "#6c757d", "sheep": "#f1f1e6",
    "elephant": "#8d99ae", "gazelle": "#d4a373", "tiger": "#e07a1f", "lion": "#c9a227", "deer": "#a0522d",
    "boar": "#4a3b30",
}
# Body sizes (length, height of the back, width) of the figures.
SIZES = {
    "bear": (1.9, 1.2, 0.9), "crocodile": (2.8, 0.4, 0.7), "dog": (1.0, 0.6, 0.35), "cat": (0.5, 0.3, 0.2),
    "sheep": (1.1, 0.8, 0.6), "elephant": (3.4, 2.8, 1.8), "gazelle": (1.2, 1.0, 0.4), "tiger": (2.0, 1.0, 0.6),
    "lion": (2.0, 1.1, 0.7), "deer": (1.4, 1.2, 0.45), "boar": (1.2, 0.7, 0.5),
}


def animal(name, kind, pos, yaw, clip="Walk", components=(), children=(), animator=False, active=True, tag=None):
    """A four-legged figure: body, head and legs as parts the pose bends
    (LegL / LegR swing, Body and Head lean), played by a clip player (or,
    with `animator`, by the "Animal" animator controller)."""
    length, height, width = SIZES[kind]
    coat = COATS[kind]
    leg = height * 0.55
    parts = [
        mesh("Body", "box", (0, leg + height * 0.25, 0), (width, height * 0.5, length), "Cloth", layer=ANIMALS,
             color=coat),
        mesh("Head", "box", (0, leg + height * 0.5, length * 0.55), (width * 0.8, height * 0.4, length * 0.3), "Cloth",
             layer=ANIMALS, color=coat),
    ]
    for side, z, role in ((-1, 1, "LegL"), (1, 1, "LegR"), (-1, -1, "LegR"), (1, -1, "LegL")):
        parts.append(mesh(role, "box", (side * width * 0.35, leg * 0.5, z * length * 0.35),
                          (width * 0.22, leg, width * 0.22), "Cloth", layer=ANIMALS, color=coat))
    if kind == "elephant":
        parts.append(mesh("Trunk", "box", (0, leg + height * 0.2, length * 0.75), (0.3, height * 0.6, 0.3), "Cloth",
                          layer=ANIMALS, color=coat))
    if kind in ("tiger", "lion", "dog", "cat"):
        parts.append(mesh("Tail", "box", (0, leg + height * 0.35, -length * 0.6), (0.1, 0.1, length * 0.4), "Cloth",
                          layer=ANIMALS, color=coat))
    if kind == "lion":
        parts.append(mesh("Mane", "sphere", (0, leg + height * 0.55, length * 0.45), (width * 1.4, height * 0.8, 0.5),
                          "Cloth", layer=ANIMALS, color="#8a5a19"))
    player = comp("Animator", controller="Animal") if animator else comp("Animation", clip=clip)
    return obj(name, pos, (0, yaw, 0), layer=ANIMALS, tag=tag, active=active,
               components=[player] + list(components), children=parts + list(children))


def person(name, pos, yaw, shirt, pose="Idle", components=(), children=(), active=True, tag=None):
    """A person of the scene on the "Person" animator controller."""
    p = people.bystander(name, pos, yaw, shirt, looks_at_patient=False, pose=pose)
    p["components"] = [comp("Animator", controller="Person", defaultState=pose)] + list(components)
    p["children"] += list(children)
    if not active:
        p["active"] = False
    if tag:
        p["tag"] = tag
    return p


def effects(name):
    """A sound source for one-shot clips."""
    return obj(name, components=[comp("AudioSource", playOnAwake=False, volume=0.8)])


def along(frm, points):
    return [frm.at(s, a) for s, a in points]


def aim(frm, eye, target):
    """A camera at frame point `eye` (side, ahead, up) looking at `target`."""
    return frm.at(*eye), frm.at(*target)


def music_of(lv):
    return f"LevelMusic/Music{lv.n + 1:02d}"


def blood(name, active=False):
    return mesh(name, "cylinder", (0, 0.03, 0), (1.2, 0.02, 1.2), "CrossRed", layer=EFFECTS, active=active)


def blood_spray(name, pos, active=False):
    return obj(name, pos, layer=EFFECTS, active=active, components=[
        comp("ParticleSystem", emissionRate=40, maxParticles=60, startLifetime=0.5, startSpeed=2.5, startSize=0.12,
             startColor="#9d0208", gravityModifier=1.0, coneAngle=40, radius=0.1, seed=17),
        comp("MeshRenderer", material="FireGlow", color="#9d0208")])


def muzzle_flash(name, pos, active=False):
    return obj(name, pos, layer=EFFECTS, active=active, components=[
        comp("ParticleSystem", emissionRate=80, maxParticles=40, startLifetime=0.08, startSpeed=6, startSize=0.25,
             startColor="#ffd166", coneAngle=15, radius=0.02, seed=23),
        comp("MeshRenderer", material="FireGlow")])


def destiny(name, pos):
    """A "Destiny" trigger: the chased animal turns for its next point there."""
    return obj(name, pos, tag="Destiny", components=[comp("BoxCollider", isTrigger=True, size=[3, 3, 3],
                                                          center=[0, 1.5, 0])])


def trigger_body(size):
    """A trigger zone that moves with its animal (a kinematic body)."""
    return [comp("Rigidbody", isKinematic=True, useGravity=False),
            comp("BoxCollider", isTrigger=True, size=list(size), center=[0, size[1] / 2, 0])]


# ----------------------------------------------------------- sight lines
# What each scene's cameras frame, as ground segments (x, z) from a camera
# to a point it shows: the jungle plants nothing on them (jungle.vegetation).

def sights(eye, *targets):
    """Segments from the camera at `eye` to each of `targets` (world points)."""
    return [((eye[0], eye[2]), (t[0], t[2])) for t in targets]


def riding(at, yaw, offset):
    """Where a camera `offset` (right, ahead) of a figure at `at` facing `yaw` stands."""
    f, r = forward(yaw), right(yaw)
    return (at[0] + r[0] * offset[0] + f[0] * offset[1], at[1], at[2] + r[1] * offset[0] + f[1] * offset[1])


def toward(a, b, d):
    """The point `d` metres from `a` toward `b`."""
    L = math.hypot(b[0] - a[0], b[2] - a[2]) or 1.0
    return (a[0] + (b[0] - a[0]) * d / L, a[1], a[2] + (b[2] - a[2]) * d / L)


def chase_sights(route, offset, step=2.0, gaps=(2.0, 9.0, 16.0, 23.0)):
    """The sight lines of a camera riding `offset` (right, ahead) of a
    chaser that runs straight at its quarry: the quarry runs route[1:], the
    chaser starts at route[0] and keeps `gap` metres behind it along the
    route, for the gaps a chase goes through (down to the catch)."""
    line = [(x, z) for x, _, z in route]
    legs = [math.hypot(b[0] - a[0], b[1] - a[1]) for a, b in zip(line, line[1:])]

    def point(s):
        for (a, b), L in zip(zip(line, line[1:]), legs):
            if s <= L:
                t = s / L
                return (a[0] + (b[0] - a[0]) * t, 0.0, a[1] + (b[1] - a[1]) * t)
            s -= L
        return (line[-1][0], 0.0, line[-1][1])

    start, end = legs[0], sum(legs)
    n = math.ceil((end - start) / step)
    out = []
    for i in range(n + 1):
        s = start + (end - start) * i / n
        quarry = point(s)
        for gap in gaps:
            chaser = point(max(0.0, s - gap))
            cam = riding(chaser, yaw_toward((chaser[0], chaser[2]), (quarry[0], quarry[2])), offset)
            out += sights(cam, quarry, chaser)
    return out


def sight_lines(lv, scene):
    """The ground segments the level's opening scene keeps in view."""
    return SCENES[scene](lv, frame_of(lv), "")[2]


# ------------------------------------------------------------------ scenes

def scene_bear(lv, frm, p, **_):
    bear_path = along(frm, [(-9, 26), (9, 26)])
    car_path = along(frm, [(0.5, -40), (0.5, 24)])
    cam1, look1 = aim(frm, (5, -24, 3), (0, 0, 1))
    cam2, look2 = aim(frm, (-6, 34, 3), (0, 26, 0.5))
    children = [
        camera("Cam1", cam1, look1, active=True), camera("Cam2", cam2, look2),
        animal("Bear", "bear", bear_path[0], frm.yaw(90), components=[
            comp("BearAccident"), mover(j(p, "BearPath"), 1.35)]),
        path("BearPath", bear_path),
        props.car("Car", car_path[0], frm.yaw(), "#e9c46a"),
        path("CarPath", car_path),
        source("CarSound", "CarEngine", loop=True), effects("Effects"),
    ]
    children[4].setdefault("components", []).append(mover(j(p, "CarPath"), 9.0, end_events=[
        event(j(p, "Bear"), "BearAccident", "Hit"), event(p, "BearAccidentScene", "Complete")]))
    fields = {"cam1": j(p, "Cam1"), "cam2": j(p, "Cam2"), "carSource": j(p, "CarSound"),
              "audioSource": j(p, "Effects"), "bearDeath": "LionDeath"}
    views = sights(cam1, look1, car_path[1], *bear_path) + sights(cam2, look2, *car_path, *bear_path)
    return [comp("BearAccidentScene", **fields)], children, views


def scene_croco(lv, frm, p, **_):
    walk = along(frm, [(-9, 4), (-9, 24), (-9, 27)])
    croc_at = frm.at(-9, 30)
    cam1, look1 = aim(frm, (-2, -2, 3.5), (-9, 12, 1))
    cam2, look2 = aim(frm, (-2, 24, 2.5), (-9, 30, 0.3))
    children = [
        camera("Cam1", cam1, look1, active=True),
        camera("Cam2", cam2, look2, children=[]),
        animal("Crocodile", "crocodile", croc_at, frm.yaw(180), clip="Idle", components=[comp("CrocoAccident")]),
        animal("Elephant", "elephant", walk[0], frm.yaw(), components=[
            comp("ElephantAttack"),
            mover(j(p, "ElephantPath"), 2.0, point_events=[event(j(p, "Elephant"), "ElephantAttack", "Attack",
                                                                 point=1)],
                  end_events=[event(j(p, "Crocodile"), "CrocoAccident", "Hit"),
                              event(p, "CrocoAccidentScene", "Complete")])]),
        path("ElephantPath", walk),
        source("ElephantSound", "Elephant", loop=True),
    ]
    children[1]["active"] = False
    children[1]["components"].append(comp("CrocoCam", target=j(p, "Crocodile")))
    fields = {"cam1": j(p, "Cam1"), "cam2": j(p, "Cam2"), "elephantSound": j(p, "ElephantSound"),
              "gamePlayMusic": music_of(lv)}
    views = sights(cam1, look1, croc_at, *walk) + sights(cam2, look2, croc_at, walk[-1])
    return [comp("CrocoAccidentScene", **fields)], children, views


DOG_ON_CAMERA = 4.5  # DogAccidentScene's "OnCamera": Camera1 off, Cam2 on


def scene_dog(lv, frm, p, **_):
    dog_path = along(frm, [(-8, 26), (8, 26)])
    car_path = along(frm, [(0.5, -36), (0.5, 24)])
    cam2, look2 = aim(frm, (7, 32, 2.5), (0, 26, 0.3))
    # The riding camera is the one on screen from the start: the scene
    # switches it off for Cam2 at "OnCamera".
    dog_cam = camera("Camera1", (-2.5, 1.6, -3.0), (0, 0, 0), active=True)
    dog_cam["rotation"] = [10, 40, 0]
    # DogCam lets go of the camera into the scene's root at 2.8 s, out of
    # the cut scene: after a skip before "OnCamera" it would stay on over
    # play, so it also switches itself off when "OnCamera" is due.
    dog_cam["components"] += [comp("DogCam", target=j(p, "Dog")), comp("OffThis", time=DOG_ON_CAMERA)]
    children = [
        animal("Dog", "dog", dog_path[0], frm.yaw(90), animator=True, children=[dog_cam], components=[
            comp("DogAccident"), comp("NavAgent", enabled=False, speed=1.5), mover(j(p, "DogPath"), 1.2)]),
        path("DogPath", dog_path),
        animal("Cat", "cat", frm.at(-10, 28), frm.yaw(120), clip="Idle"),
        props.car("Car", car_path[0], frm.yaw(), "#457b9d"),
        path("CarPath", car_path),
        camera("Cam2", cam2, look2),
        source("CarSound", "CarEngine", loop=True), source("CatSound", "Cat", loop=True),
    ]
    children[3].setdefault("components", []).append(mover(j(p, "CarPath"), 9.0, end_events=[
        event(j(p, "Dog"), "DogAccident", "Hit"), event(p, "DogAccidentScene", "Complete")]))
    fields = {"cam1": j(p, "Dog/Camera1"), "cam2": j(p, "Cam2"), "carAudioSource": j(p, "CarSound"),
              "catAudioSource": j(p, "CatSound")}
    # Camera1 rides with the dog for its first steps (DogCam lets go of it
    # after 2.8 s), then stays there watching the dog meet the car.
    rides = [frm.at(-8 + d, 26) for d in (0.0, 1.2, 2.4, 3.4)]
    ride = (dog_cam["position"][0], dog_cam["position"][2])
    views = sum((sights(riding(dog_at, frm.yaw(90), ride), dog_at) for dog_at in rides), [])
    views += sights(riding(rides[-1], frm.yaw(90), (ride[0] - 1.0, ride[1])), dog_path[1], car_path[1])
    views += sights(cam2, look2, frm.at(-10, 28), *car_path, *dog_path)
    return [comp("DogAccidentScene", **fields)], children, views


def scene_dogattack(lv, frm, p, **_):
    man_path = along(frm, [(2, 20), (-3, 34), (-8, 46)])
    dog_path = along(frm, [(2, 8), (1, 26), (-3, 34), (-7, 44)])
    cam, look = aim(frm, (8, 14, 3), (0, 28, 0.8))
    children = [
        camera("Cam", cam, look, active=True, children=[]),
        person("Villager", man_path[0], yaw_toward((man_path[0][0], man_path[0][2]), (man_path[1][0], man_path[1][2])),
               "#bc6c25", pose="Running", components=[mover(j(p, "VillagerPath"), 2.6)]),
        path("VillagerPath", man_path),
        animal("Dog", "dog", dog_path[0], frm.yaw(), clip="Run", components=[
            comp("DogThings"), comp("NavAgent", enabled=False, speed=3.0),
            mover(j(p, "DogPath"), 4.0, point_events=[
                event(j(p, "Dog"), "DogThings", "IncreaseSpeed", point=1),
                event(j(p, "Dog"), "DogThings", "Attack", point=1)],
                end_events=[event(p, "DogAttackScene", "OnPanel")])]),
        path("DogPath", dog_path),
        source("Barking", "DogBark", loop=True),
    ]
    children[0]["components"].append(comp("TigerLionFightCam", camTarget=j(p, "Dog")))
    views = sights(cam, look, *man_path, *dog_path)
    return [comp("DogAttackScene", cam=j(p, "Cam"), dogBarkingSource=j(p, "Barking"))], children, views


def scene_sheep(lv, frm, p, **_):
    walk = along(frm, [(6, 16), (7, 24), (8, 30)])
    home = frm.at(14, 10)
    cam, look = aim(frm, (1, 22, 2.2), (8, 30, 0.4))
    children = [
        camera("Cam", cam, look, active=True),
        animal("Sheep", "sheep", walk[0], frm.yaw(), components=[
            comp("SheepThings"),
            mover(j(p, "SheepPath"), 1.2, end_events=[event(j(p, "Sheep"), "SheepThings", "Drinking"),
                                                      event(p, "SheepStuck", "StartDoing")])]),
        path("SheepPath", walk),
        animal("Lamb", "sheep", frm.at(5, 13), frm.yaw(), components=[
            comp("NavAgent", speed=1.0, stoppingDistance=1.5, radius=0.4), comp("FollowDestiny",
                                                                                destiny=j(p, "Sheep"))]),
        animal("Ewe", "sheep", frm.at(11, 20), frm.yaw(200), components=[
            comp("NavAgent", speed=0.8, radius=0.4), comp("SheepSaved", destinations=[j(p, "EweHome")])]),
        obj("EweHome", home),
        obj("Mud", frm.at(8, 31, 0.02), children=[
            mesh("Pool", "cylinder", (0, 0, 0), (4, 0.04, 4), "Mud", layer=ANIMALS)]),
        source("SheepSound", "Sheep", loop=True),
    ]
    fields = {"sheep": j(p, "Sheep"), "sheepSound": j(p, "SheepSound"), "gamePlayMusic": music_of(lv)}
    views = sights(cam, look, frm.at(11, 20), *walk)
    return [comp("SheepStuck", **fields)], children, views


def scene_hunter(lv, frm, p, **_):
    deer_path = along(frm, [(-6, 12), (-6, 25)])
    hunter_at = frm.at(-1.5, -60)
    cam_at = frm.at(0, -100, 4)
    hunter = person("Hunter", hunter_at, frm.yaw(), "#606c38", pose="Shoot", children=[
        muzzle_flash("MuzzleFlash", (0.35, 1.5, 0.9))])
    lens = obj("Lens", (0, 0, 0.5), active=False, components=[
        comp("ParticleSystem", emissionRate=30, maxParticles=30, startLifetime=0.3, startSpeed=0.5, startSize=0.05,
             startColor="#ffffff", radius=1.0, seed=5), comp("MeshRenderer", material="Sparks")])
    shot_cam = camera("ShotCam", cam_at, hunter_at, active=True, children=[lens])
    shot_cam["components"].append(comp("AnimalShootCamera", targets=[
        j(p, "Hunter"), j(p, "Deer"), j(p, "DeerEnd")]))
    children = [
        shot_cam, hunter,
        animal("Deer", "deer", deer_path[0], frm.yaw(), clip="Trot", components=[mover(j(p, "DeerPath"), 1.0)],
               children=[blood("Blood"), blood_spray("BloodSpray", (0, 1.0, 0))]),
        path("DeerPath", deer_path), obj("DeerEnd", deer_path[1]),
        effects("Effects"),
    ]
    fields = {"muzzleFlashParticles": j(p, "Hunter/MuzzleFlash"), "bloodParticles": j(p, "Deer/BloodSpray"),
              "blood": j(p, "Deer/Blood"), "animalAnim": j(p, "Deer"), "audioSource": j(p, "Effects"),
              "bulletClip": "Gunshot"}
    # The shot camera closes on the hunter at 4 m/s for 5.7 s, turns to the
    # deer, then flies to where the deer ends up.
    near = toward(cam_at, hunter_at, 4.0 * 5.7)
    views = sights(cam_at, hunter_at, *deer_path) + sights(near, hunter_at, *deer_path)
    return [comp("AnimalShootScene", **fields)], children, views


# The chase (GoToDestination): the gazelle runs at GAZELLE_SPEED and 1.5 faster
# from 2.5 s; the tiger at TIGER_SPEED, 1.2 faster from 4.7 s and 1.6 more
# from 6.9 s; it strikes at 10.4 s and the gazelle dies at 11.15 s. Started
# this far apart, the tiger falls back while the gazelle speeds up, gains in
# its last sprint and is on the gazelle's heels when it strikes; it stops
# CATCH metres from where it runs (the gazelle, and the gazelle's body after).
GAZELLE_START, GAZELLE_SPEED = 8.0, 6.0
TIGER_START, TIGER_SPEED = -6.0, 7.0
CATCH = 1.6
# The gaps the chase goes through, from the start down to the catch.
CHASE_GAPS = (1.5, 4.0, 9.0, 14.0)


def scene_chase(lv, frm, p, roar=False, **_):
    points = along(frm, [(0, 22), (7, 50), (2, 95)])
    # The camera rides behind the tiger, keeping the gazelle in view.
    follow = camera("Cam", (2.0, 3.0, -7.0), (0, 0, 10), active=True)
    follow["components"].append(comp("TigerLionFightCam", camTarget=j(p, "Gazelle")))
    children = [
        animal("Gazelle", "gazelle", frm.at(0, GAZELLE_START), frm.yaw(), clip="Run", components=[
            comp("NavAgent", speed=GAZELLE_SPEED, angularSpeed=360, radius=0.5),
            comp("GoToDestination", destinationPoints=[j(p, f"GazellePoint{i}") for i in range(3)])]
               + trigger_body((1.0, 1.5, 1.4))),
        animal("Tiger", "tiger", frm.at(0, TIGER_START), frm.yaw(), clip="Run", components=[
            comp("NavAgent", speed=TIGER_SPEED, angularSpeed=360, radius=0.5, avoidOthers=False,
                 stoppingDistance=CATCH),
            comp("GoToDestination", destinationPoints=[j(p, "Gazelle")])], children=[follow]),
        destiny("Destiny0", points[0]), destiny("Destiny1", points[1]),
    ] + [obj(f"GazellePoint{i}", pt) for i, pt in enumerate(points)]
    components = []
    if roar:
        children.append(source("TigerAggressive", "TigerAggressive", loop=True))
        components.append(comp("JungleCutSceneTwo", tigerAggressiveSound=j(p, "TigerAggressive"),
                               gamePlayMusicOne=music_of(lv)))
    ride = (follow["position"][0], follow["position"][2])
    route = along(frm, [(0, TIGER_START), (0, GAZELLE_START)]) + points
    return components, children, chase_sights(route, ride, gaps=CHASE_GAPS)


def scene_dying(lv, frm, p, **_):
    walk = along(frm, [(6, 20), (4, 30)])
    cam, look = aim(frm, (11, 16, 2.2), (5, 24, 0.5))
    children = [
        camera("Cam", cam, look, active=True),
        # Wounded, the boar drags its legs: its walk plays slower than the
        # clip's own pace.
        animal("Boar", "boar", walk[0], frm.yaw(-10), components=[
            comp("AnimSpeedAdjustment", animName="Walk", animSpeed=0.6),
            comp("NavAgent", speed=1.4, radius=0.4),
            comp("GoToDestination2", destinationPoints=[j(p, "BoarPoint0"), j(p, "BoarPoint1")])]),
        obj("BoarPoint0", walk[1]), obj("BoarPoint1", walk[1]),
    ]
    return [], children, sights(cam, look, *walk)


def scene_fight(lv, frm, p, **_):
    tiger_path = along(frm, [(-6, 24), (-2, 26), (0, 27), (-3, 29), (-1, 27)])
    lion_path = along(frm, [(6, 30), (2, 28), (1, 27.5), (3, 26)])
    cam1, look1 = aim(frm, (0, 12, 3), (0, 27, 0.8))
    cam2, look2 = aim(frm, (-9, 34, 2.5), (0, 27, 0.8))
    cam3, look3 = aim(frm, (5, 20, 2.0), (1, 27, 0.3))
    c2 = camera("Cam2", cam2, look2, active=True)
    c2["components"].append(comp("TigerLionFightCam", camTarget=j(p, "Lion")))
    t = j(p, "Tiger")
    lion = j(p, "Lion")
    children = [
        camera("Cam1", cam1, look1, active=True), c2, camera("Cam3", cam3, look3),
        animal("Tiger", "tiger", tiger_path[0], frm.yaw(60), components=[
            comp("TigerFight"),
            mover(j(p, "TigerPath"), 1.2, point_events=[
                event(t, "TigerFight", "PlayAnimFirst", point=1, argument="Attack Paw"),
                event(t, "TigerFight", "TrueDont", point=2),
                event(t, "TigerFight", "PlayAnimSecond", point=3, argument="Roar"),
                event(t, "TigerFight", "AttackNow", point=4),
                event(lion, "LionFight", "Death", point=4)])]),
        path("TigerPath", tiger_path),
        animal("Lion", "lion", lion_path[0], frm.yaw(-120), components=[
            comp("LionFight"),
            mover(j(p, "LionPath"), 1.0, point_events=[
                event(lion, "LionFight", "PlayAnim", point=1, argument="Attack"),
                event(lion, "LionFight", "TrueDont", point=2),
                event(lion, "LionFight", "PlayAnim", point=2, argument="Roar")])]),
        path("LionPath", lion_path),
        source("TigerSound", "TigerRoar", loop=True), source("LionSound", "LionRoar", loop=True),
        effects("Effects"),
    ]
    fields = {"cam1": j(p, "Cam1"), "cam2": j(p, "Cam2"), "cam3": j(p, "Cam3"), "tigerSound": j(p, "TigerSound"),
              "lionSound": j(p, "LionSound"), "audioSource": j(p, "Effects"), "gamePlayMusic": music_of(lv),
              "lionDeathSound": "LionDeath"}
    fighters = tiger_path + lion_path
    views = sights(cam1, look1, *fighters) + sights(cam2, look2, *fighters) + sights(cam3, look3, *fighters)
    return [comp("TigerLionFight", **fields)], children, views


SCENES = {
    "bear": scene_bear, "croco": scene_croco, "dog": scene_dog, "dogattack": scene_dogattack,
    "sheep": scene_sheep, "hunter": scene_hunter, "chase": scene_chase, "dying": scene_dying,
    "fight": scene_fight,
}


def build(lv, scene, p, opening_view, roar=False):
    """The level's cut scene object at path `p`: the opening view for the
    main camera, the Site shown, and the scene with its script on the root."""
    frm = frame_of(lv)
    components, children, _ = SCENES[scene](lv, frm, p, roar=roar)
    base = [comp("VehicleCamPos", cam="Main Camera", camPos=j(p, "OpeningView")),
            comp("activeobjec", obj=lv.path + "/Site")]
    return obj("CutScene", active=False, components=base + components, children=[opening_view] + children)


def gameplay(lv, scene, p):
    """What a scene leaves for play: after the dying boar, a tiger by the
    track that runs off when the robot or the ambulance comes near and goes
    at the "Destiny" trigger by its den."""
    if scene != "dying":
        return []
    frm = frame_of(lv)
    den = frm.at(-30, 30)
    return [
        animal("Tiger", "tiger", frm.at(-12, 16), frm.yaw(-60), clip="Idle", components=[
            comp("NavAgent", enabled=False, speed=4.0, radius=0.5),
            comp("TigerEscape", destinationPoints=[j(p, "TigerDen")]),
            comp("Rigidbody", isKinematic=True, useGravity=False),
            comp("BoxCollider", isTrigger=True, size=[14, 3, 14], center=[0, 1.5, 0]),
            # Its own body, which meets the den's trigger once the wide zone is off.
            comp("SphereCollider", isTrigger=True, radius=0.8, center=[0, 0.8, 0])]),
        obj("TigerDen", den),
        destiny("TigerDenGate", den),
    ]
