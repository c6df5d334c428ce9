#!/usr/bin/env python3
"""Writes the play scene of the rescue levels, content/scenes/4_gameplay.json,
and the templates it copies from (content/templates/: HeroRobot, Ambulance0
.. Ambulance3, FlyingAmbulance, ParkedAmbulance, the zones WorkingZone,
AccidentZone, HospitalZone, VlcZone and CheckPoint, JungleBackdrop and its
trees, the parked vehicles), plus the level music in content/audio/clips.json.

    python3 tools/gen_play_scene.py [OUTPUT_FOLDER]   (default: content/)

Its output is committed and loaded like any other content; run it again
after changing anything under tools/playscene/. The city itself comes from
tools/gen_city_backdrop.py (run that first when the city changes).

What the scene holds: the city and the jungle on one ground, the robot, the
ambulance parked at the hospital, the flying ambulance, the 20 rescue levels
(tools/playscene/levels.py, each level's content in content/levels/LevelNN.json,
built in when it is played) with the level controller's entries, the level
music, checkpoints on the main roads, the vehicles parked in the city that
the player can take over, the cameras, the sounds the rescue steps play, the
controllers (GameManager, Ui_Handler, CheckForMode, FlyingCarController) and
the HUD (tools/playscene/hud.py, merged through its build(ctx) interface).

It also writes the cut scene gallery, content/scenes/5_cutscenes.json, and
the showcase templates CutSceneShowcase1..5 it plays (tools/playscene/gallery.py).
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from playscene import disaster_scenes, gallery, hud, jungle, levels, music, robot, stunt_scene, vehicles, zones  # noqa: E402
from playscene import worldmap as wm  # noqa: E402
from playscene.files import output_from_args, read_json, write_json, write_text  # noqa: E402
from playscene.parts import EFFECTS, PROPS, ZONES, comp, group, instance, obj, trigger_box, yaw_toward  # noqa: E402

CONTENT = os.path.normpath(os.path.join(HERE, "..", "content"))
ROOT = os.path.normpath(os.path.join(HERE, ".."))

# Names the HUD's buttons call operations on: top-level objects of the scene.
GAME_MANAGER, UI_HANDLER, FLY_CONTROLLER = "GameManager", "Ui_Handler", "FlyingCarController"


# ------------------------------------------------------------------ cameras

# View distances by layer (content/layers.json order): small things vanish
# sooner than streets and buildings.
CLIP = {"Water": 300, "Trees": 150, "Vehicles": 250, "Props": 100, "Zones": 200, "Characters": 120,
        "Animals": 150, "Effects": 120}


def clipping():
    names = read_json(os.path.join(CONTENT, "layers.json"))["layers"]
    table = [{"layerName": n or "Layer Not Defined", "clipDistance": CLIP.get(n, 400)} for n in names]
    return comp("ManualCameraClipping", defaultClipDistance=400, oldDefaultClipDistance=400,
                furthestClipDistance=400, layerClipDistances=table)


def checkpoint_burst():
    """The burst of confetti in front of the camera when a checkpoint is
    passed (the level controller shows it, the zone's owner hides it)."""
    return obj("CheckpointBurst", (0, -0.6, 5.0), layer=EFFECTS, active=False, components=[
        comp("ParticleSystem", looping=False, duration=1.5, emissionRate=0, bursts=[{"time": 0, "count": 70}],
             maxParticles=80, startLifetime=1.4, startSpeed=5.5, startSize=0.18, startColor="#ffe066",
             gravityModifier=0.5, coneAngle=45, radius=0.4, seed=77),
        comp("MeshRenderer", material="Confetti"),
    ])


def cameras():
    main = {"name": "Main Camera", "tag": "MainCamera", "position": [40, 9, 59], "rotation": [13, 82, 0],
            "components": [
                comp("Camera", fieldOfView=60, nearClipPlane=0.3, farClipPlane=400),
                comp("AudioListener"),
                comp("camera_quality_set", cam="Main Camera"),
                clipping()]}

    def follow_camera(name, behaviour):
        # Drawn over the opening camera's view, which it switches off while it
        # shows. It starts where the opening camera is (so the view holds
        # until there is something to follow) and then follows.
        return obj(name, (40, 9, 59), (13, 82, 0), active=False, components=[
            comp("Camera", fieldOfView=60, nearClipPlane=0.3, farClipPlane=400, depth=1),
            comp("camera_quality_set", cam=name),
            clipping(),
            comp("VehicleCamPos", cam=name, camPos="Main Camera"),
            behaviour,
            comp("OffOnObjects", objects=["Main Camera"]),
        ], children=[checkpoint_burst()])

    player = follow_camera("PlayerCamera", comp("OrbitCamera", target="HeroRobot", distance=5.5, height=2.0,
                                                verticalAngle=-15, minVerticalAngle=-70, maxVerticalAngle=40,
                                                avoidCollisions=True, collisionRadius=0.3, minDistance=1.8))
    vehicle = follow_camera("VehicleCamera", comp("VehicleCamera", distance=10, height=4.2, lookHeight=1.6,
                                                  positionSmoothing=5, turnSmoothing=3))
    # While the ambulance flies: further back and higher up (it comes on and
    # off with the flying controls).
    flying = obj("FlyingCamera", (40, 9, 59), (13, 82, 0), active=False, components=[
        comp("Camera", fieldOfView=60, nearClipPlane=0.3, farClipPlane=400, depth=1),
        comp("camera_quality_set", cam="FlyingCamera"),
        clipping(),
        comp("VehicleCamera", target="MianFlyingAmbulance", distance=17, height=7.5, lookHeight=1.5,
             positionSmoothing=4, turnSmoothing=2.5),
        # It takes over from the driving camera while the ambulance flies
        # and hands back on landing; the opening camera stays off throughout.
        comp("OffOnObjects", objects=["VehicleCamera"]),
        comp("OffObjects", objects=["Main Camera"]),
    ])
    return [main, player, vehicle, flying]


# --------------------------------------------------------------- the scene

def parked_vehicles(watch_panel):
    """Vehicles parked at the kerb that the player can take over: driving
    the ambulance up to one offers it for a video (one of each kind)."""
    spots = [
        ("FlyingAmbulance", "HeliAmbulance", (122.0, 0.0, 20.0), 0.0, (8.0, 3.0, 10.0)),
        ("SportsCar", "SportsCar", (-40.0, 0.0, 56.3), 90.0, (9.0, 3.0, 7.0)),
        ("TruckTrailer", "TruckTrailer", (-103.7, 0.0, 30.0), 0.0, (7.5, 4.0, 15.0)),
        ("TukTuk", "TukTuk", (20.0, 0.0, 96.2), 90.0, (7.0, 3.0, 6.0)),
        ("BurgerCar", "BurgerCar", (56.4, 0.0, -20.0), 0.0, (7.0, 3.5, 9.0)),
    ]
    out = []
    for kind, model, pos, yaw, size in spots:
        fields = {"vehicleType": kind}
        if watch_panel:
            fields["WatchVideoPanel"] = watch_panel
        out.append(obj("Parked" + kind, pos, (0, yaw, 0), layer=PROPS, components=[
            comp("VehilcePlacedInCityScript", **fields),
            trigger_box(size, (0, size[1] / 2, 0)),
            comp("MapMarker", icon="dot", color="#c77dff", size=0.8),
        ], children=[instance(model, "Model")]))
    return group("ParkedVehicles", out)


def checkpoints():
    """Gates across the main roads; passing one shows a burst and a sound."""
    a, b = wm.POINTS["C05"], wm.POINTS["HighwayBend"]
    highway_mid = ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2)
    highway_yaw = yaw_toward(a, b) + 90
    spots = [("Hospital Street", (20.0, 60.0), 90.0), ("West Road", (-150.0, -20.0), 90.0),
             ("Highway", highway_mid, highway_yaw), ("Jungle Track", (-285.0, -20.0), 90.0),
             ("Centre", (-20.0, 0.0), 0.0), ("East Street", (60.0, 0.0), 0.0)]
    return group("CheckPoints", [instance("CheckPoint", f"CheckPoint{i}", (x, 0, z), (0, yaw, 0))
                                 for i, (_, (x, z), yaw) in enumerate(spots)], layer=ZONES)


def sounds():
    def source(name, clip, loop=False, volume=0.8):
        return obj(name, components=[comp("AudioSource", clip=clip, loop=loop, playOnAwake=False, volume=volume)])
    return [source("AmbulanceSiren", "AmbulanceSiren", loop=True, volume=0.55),
            source("GreatJob", "Amazing"),
            source("OpenLockSound", "OpenLock"),
            source("CheckpointSound", "Positive", volume=0.6),
            source("VoiceSound", "Instruction", volume=0.7)]


def level_music():
    return group("LevelMusic", [obj(f"Music{i + 1:02d}", active=False, components=[
        comp("AudioSource", clip=music.clip_name(i), loop=True, playOnAwake=True, volume=0.45)]) for i in range(20)])


def keep_from_old_scene(old, name):
    for o in old["objects"]:
        if o.get("name") == name:
            return o
    raise SystemExit(f"gen_play_scene.py: the old play scene has no {name!r} to keep")


def write_city1_spot(path):
    """The first city level's robot spot for the step script, so that the
    place of the crash is written once (in levels.py)."""
    x, z = levels.LEVEL1_ROBOT_SPOT
    text = f"""#pragma once
// Written by tools/gen_play_scene.py from tools/playscene/levels.py
// (LEVEL1_ROBOT_SPOT): edit it there and run the generator again.
// Where two steps of City level 1 put the robot, beside the ambulance
// stopped at the crash on the highway (world x and z; it stands on the ground).

namespace game {{

inline constexpr float kCity1RobotSpotX = {x!r}f;
inline constexpr float kCity1RobotSpotZ = {z!r}f;

}}  // namespace game
"""
    write_text(path, text)


def level_part(root):
    """A level's group kept in a file of its own: the placeholder left in the
    scene (the group without its children, with a ScenePart naming the file),
    the file and its content."""
    name = root["name"]
    file = f"levels/{name}.json"
    holder = {k: v for k, v in root.items() if k != "children"}
    holder["components"] = list(holder.get("components", [])) + [comp("ScenePart", file=file)]
    return holder, file, {"object": {"name": name, "children": root.get("children", [])}}


def main():
    output_from_args()
    lvs = levels.all_levels()
    faults = levels.check(lvs)
    if faults:
        raise SystemExit("gen_play_scene.py: the level layout has faults:\n  " + "\n  ".join(faults))
    looks = [lv.look for lv in lvs]

    # --- templates
    tdir = os.path.join(CONTENT, "templates")
    made = "Written by tools/gen_play_scene.py"
    write_json(CONTENT, os.path.join(tdir, "HeroRobot.json"), robot.template(looks),
               f"{made}: the hero robot, its instruments and carried patients.")
    for i in range(4):
        write_json(CONTENT, os.path.join(tdir, f"Ambulance{i}.json"), vehicles.ambulance(i, looks),
                   f"{made}: ambulance {i} ({vehicles.STYLES[i]['name']}), a player vehicle.")
    write_json(CONTENT, os.path.join(tdir, "FlyingAmbulance.json"), vehicles.flying_ambulance(looks),
               f"{made}: the flying ambulance, one body model per ambulance.")
    write_json(CONTENT, os.path.join(tdir, "ParkedAmbulance.json"), vehicles.parked_ambulance(looks),
               f"{made}: the hospital's ambulance at the kerb on the levels played on foot.")
    for name, build in vehicles.PARKED_MODELS.items():
        write_json(CONTENT, os.path.join(tdir, f"{name}.json"), build(), f"{made}: a vehicle parked in the city.")
    for name, build in zones.TEMPLATES.items():
        write_json(CONTENT, os.path.join(tdir, f"{name}.json"), build(), f"{made}: a zone of the rescue road.")
    for name, build in disaster_scenes.TEMPLATES.items():
        write_json(CONTENT, os.path.join(tdir, f"{name}.json"), build(), f"{made}: copied by a disaster scene.")
    for name, tree in jungle.tree_templates().items():
        write_json(CONTENT, os.path.join(tdir, f"{name}.json"), tree, f"{made}: a tree of the jungle.")
    write_json(CONTENT, os.path.join(tdir, "JungleBackdrop.json"),
               jungle.template(levels.clearings(lvs), levels.sight_lines(lvs)), f"{made}: the jungle west of the city.")
    music.write(os.path.join(CONTENT, "audio", "clips.json"))
    # Mega Ramp mode: the stunt cars (templates) and the ten courses (resources).
    os.makedirs(os.path.join(CONTENT, "resources"), exist_ok=True)
    for folder, name, tree, note in stunt_scene.templates():
        write_json(CONTENT, os.path.join(CONTENT, folder, f"{name}.json"), tree, f"{made}: {note}")

    write_city1_spot(os.path.join(ROOT, "game", "rescue", "City1Spot.h"))

    # --- the HUD
    hud_objects, refs = hud.build({"game_manager": GAME_MANAGER, "ui_handler": UI_HANDLER,
                                   "flying_car_controller": FLY_CONTROLLER})
    # The minimap draws the world's roads, tracks and river under its markers.
    for o in hud_objects:
        for child in o.get("children", []):
            for c in child.get("components", []):
                if c["type"] == "Minimap":
                    c["fields"].update(wm.minimap_lines())
    watch_panel = refs.get("VehilcePlacedInCityScript", {}).get("WatchVideoPanel")
    call_button = refs.get("AmbulanceLevels", {}).get("CallButton")

    # --- the levels: each in a file of its own, built in when it is played
    level_groups, entries = [], []
    for lv in lvs:
        root, entry = levels.build(lv)
        if entry["CallButton"] is None:  # a City scene has its own call button on its own canvas
            entry["CallButton"] = call_button
        holder, file, part = level_part(root)
        write_json(CONTENT, os.path.join(CONTENT, file), part, f"""
Rescue level {lv.n + 1} ({lv.title}) of the play scene, written by tools/gen_play_scene.py
(tools/playscene/levels.py): the children of Levels/{lv.name}, built in by the level
controller when this level is played.""")
        level_groups.append(holder)
        entries.append(entry)

    old = read_json(os.path.join(CONTENT, "scenes", "4_gameplay.json"))
    sound_manager = keep_from_old_scene(old, "SoundManager")
    # The level music comes from LevelMusic; the sound player's music source
    # stays quiet here so two tunes never play at once.
    for child in sound_manager.get("children", []):
        if child["name"] == "Music":
            child["components"][0]["fields"]["playOnAwake"] = False

    game_fields = {
        "flyController": FLY_CONTROLLER,
        "Ambulance": "ParkedAmbulance",
        "ambulanceSoundClip": "AmbulanceSiren",
        "Player": "HeroRobot",
        "Vehicles": [{"template": f"Ambulance{i}"} for i in range(4)],
        "AccidentCollider": {"template": "AccidentZone"},
        "HospitalCollide": {"template": "HospitalZone"},
        "WorkingCollider": {"template": "WorkingZone"},
        "VlcCollider": {"template": "VlcZone"},
        "VehicleCamera": "VehicleCamera",
        "PlayerCamera": "PlayerCamera",
        "Audios": [f"LevelMusic/Music{i + 1:02d}" for i in range(20)],
        "checkpointParticles": "VehicleCamera/CheckpointBurst",
        "checkpointforrobotParticles": "PlayerCamera/CheckpointBurst",
        "checkpointSound": "CheckpointSound",
        "VoiceSound": "VoiceSound",
        "GreatJobaudio": "GreatJob",
        "_AmazingClip": "Amazing",
        "_ambulanceLevels": entries,
    }
    game_fields.update(refs.get("GameManager", {}))
    results_fields = {"game": GAME_MANAGER}
    results_fields.update(refs.get("Ui_Handler", {}))
    stunt_objects, mega_ramp_things = stunt_scene.build()
    mode_fields = {"managerScript": GAME_MANAGER, "megaRampThings": mega_ramp_things,
                   "cityJungle": ["Jungle", "Levels", "ParkedAmbulance", "ParkedVehicles", "CheckPoints", "LevelMusic"],
                   "city": "City", "stuntSky": "StuntSky", "rescueSky": "Sky"}
    mode_fields.update(refs.get("CheckForMode", {}))
    fly_fields = {"MianFlyingAmbulance": "MianFlyingAmbulance",
                  "FlyingAmbulance": [f"MianFlyingAmbulance/Body/Model{i}" for i in range(4)],
                  "ambulance": [watch_panel] if watch_panel else [],
                  "pehlidafa": True}
    fly_fields.update(refs.get("FlyingCarController", {}))
    # The flying camera comes and goes with the flying controls.
    fly_fields["FlyControls"] = list(fly_fields.get("FlyControls", [])) + ["FlyingCamera"]

    rx, rz, ryaw = levels.ROBOT_START
    objects = [
        {"template": "AdmobAdsManager"},
        {"name": "Rodaz Arer Eviz (To Bake Light) 1"},
        instance("CityBackdrop", "City"),
        instance("JungleBackdrop", "Jungle"),
        keep_from_old_scene(old, "QualitySettings"),
    ] + cameras() + [
        keep_from_old_scene(old, "Directional Light"),
    ] + hud_objects + [
        sound_manager,
        keep_from_old_scene(old, "CityProps"),
        obj(GAME_MANAGER, components=[comp("GameManager", enabled=False, **game_fields)]),
        obj(UI_HANDLER, components=[comp("Ui_Handler", **results_fields)]),
        obj("CheckForMode", components=[comp("CheckForMode", **mode_fields)]),
        obj(FLY_CONTROLLER, components=[comp("FlyingCarController", **fly_fields)]),
        instance("HeroRobot", "HeroRobot", wm.at(rx, rz), (0, ryaw, 0), active=False, overrides=[
            {"path": "", "components": [{"type": "RobotController", "fields": {"game1": GAME_MANAGER}}]}]),
        instance("ParkedAmbulance", "ParkedAmbulance", wm.at(88.0, 71.0), (0, 90, 0)),
        instance("FlyingAmbulance", "MianFlyingAmbulance", (80.0, 20.0, 40.0), active=False),
        group("Levels", level_groups),
        parked_vehicles(watch_panel),
        checkpoints(),
        levels.highway_works(),
        level_music(),
    ] + sounds() + stunt_objects

    scene = {"objects": objects}
    write_json(CONTENT, os.path.join(CONTENT, "scenes", "4_gameplay.json"), scene, """
The play scene of all three modes, written by tools/gen_play_scene.py (run it again
after changing tools/playscene/): the city and the jungle, the robot, the ambulances,
the 20 rescue levels with the level controller's entries, the music, the cameras,
the controllers and the HUD.""")

    # --- the cut scene gallery
    for name, template in gallery.showcase_templates(lvs).items():
        write_json(CONTENT, os.path.join(tdir, f"{name}.json"), template,
                   f"{made}: a City cut scene as the gallery's showcase plays it.")
    kept = {"Directional Light": keep_from_old_scene(old, "Directional Light"), "SoundManager": sound_manager}
    write_json(CONTENT, os.path.join(CONTENT, "scenes", "5_cutscenes.json"), gallery.scene(lvs, kept.__getitem__), """
The cut scene gallery, written by tools/gen_play_scene.py (tools/playscene/gallery.py):
the City cut scenes in the city, one at a time with PREVIOUS and NEXT, or all in a
loop with SHOWCASE.""")


if __name__ == "__main__":
    main()
