#!/usr/bin/env python3
"""Writes content/templates/CityBackdrop.json: the ground of the whole rescue
world and the city on it (a grid of roads with lane lines, blocks of
buildings, parks, street props, the hospital with its canopy and drop bay),
and the roads out of town: the west road to the jungle and the highway to
the north-west. Run it again after changing the layout; its output is
committed and loaded like any other template.

The layout's numbers (grid, ground, roads out of town) live in
tools/playscene/worldmap.py, which the play scene's generator reads too."""
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from playscene import worldmap as wm  # noqa: E402
from playscene.files import output_from_args, write_json  # noqa: E402

output_from_args()  # gen_city_backdrop.py [OUTPUT_FOLDER]: where to write in place of content/
random.seed(7)
BLOCK, ROAD, GRID, HALF = wm.BLOCK, wm.ROAD, wm.GRID, wm.HALF
ROADS_LAYER, BUILDINGS_LAYER, TREES_LAYER, PROPS_LAYER, TERRAIN_LAYER = 8, 9, 10, 12, 17


def box(name, pos, size, material, rot=(0, 0, 0), layer=0):
    o = {"name": name, "position": [round(v, 3) for v in pos], "rotation": list(rot),
         "scale": [round(v, 3) for v in size],
         "components": [{"type": "MeshFilter", "fields": {"mesh": "box"}},
                        {"type": "MeshRenderer", "fields": {"material": material}},
                        {"type": "BoxCollider", "fields": {}}]}
    if layer:
        o["layer"] = layer
    return o


def deco(name, mesh, pos, size, material, rot=None, layer=0):
    o = {"name": name, "position": [round(v, 3) for v in pos], "scale": [round(v, 3) for v in size],
         "components": [{"type": "MeshFilter", "fields": {"mesh": mesh}},
                        {"type": "MeshRenderer", "fields": {"material": material}}]}
    if rot:
        o["rotation"] = [round(v, 3) for v in rot]
    if layer:
        o["layer"] = layer
    return o


def tree(name, x, z, dark=False, y=0.0):
    return {"name": name, "layer": TREES_LAYER, "position": [x, y, z], "children": [
        deco("Trunk", "cylinder", (0, 1.5, 0), (0.5, 1.5, 0.5), "Bark", layer=TREES_LAYER),
        deco("Crown", "sphere", (0, 4.0, 0), (3.2, 3.2, 3.2), "DarkLeaves" if dark else "Leaves", layer=TREES_LAYER)]}


def strip(name, a, b, width, material, y, thick=0.02):
    """A flat strip (road, line) from a to b on the ground."""
    (ax, az), (bx, bz) = a, b
    length = math.hypot(bx - ax, bz - az)
    yaw = math.degrees(math.atan2(bx - ax, bz - az))
    return deco(name, "box", ((ax + bx) / 2, y, (az + bz) / 2), (width, thick, length), material,
                rot=(0, yaw, 0), layer=ROADS_LAYER)


def dashes(prefix, a, b, y, every=10.0, dash=3.0, width=0.25, side=0.0):
    """Lane dashes along a to b, `side` metres right of the centre line."""
    (ax, az), (bx, bz) = a, b
    length = math.hypot(bx - ax, bz - az)
    ux, uz = (bx - ax) / length, (bz - az) / length
    rx, rz = uz, -ux
    out = []
    n = int(length // every)
    for k in range(n):
        t = (k + 0.5) * every
        p = (ax + ux * t + rx * side, az + uz * t + rz * side)
        q = (p[0] + ux * dash, p[1] + uz * dash)
        out.append(strip(f"{prefix}{k}", p, q, width, "RoadLine", y))
    return out


# --- the ground under everything: solid where anything happens, drawn beyond --
gx0, gz0 = wm.GROUND_MIN
gx1, gz1 = wm.GROUND_MAX
objects = [box("Ground", ((gx0 + gx1) / 2, -0.5, (gz0 + gz1) / 2), (gx1 - gx0, 1, gz1 - gz0), "Grass",
               layer=TERRAIN_LAYER),
           deco("Horizon", "box", ((gx0 + gx1) / 2, -0.52, (gz0 + gz1) / 2), (wm.HORIZON, 1, wm.HORIZON), "Grass",
                layer=TERRAIN_LAYER)]

# --- the street grid: painted on the ground (it is the ground that carries) ---
roads = []
for i in range(GRID + 1):
    c = -HALF + i * BLOCK
    roads.append(deco(f"RoadX{i}", "box", (0, 0.02, c), (BLOCK * GRID + ROAD, 0.02, ROAD), "Asphalt",
                      layer=ROADS_LAYER))
    roads.append(deco(f"RoadZ{i}", "box", (c, 0.03, 0), (ROAD, 0.02, BLOCK * GRID + ROAD), "Asphalt",
                      layer=ROADS_LAYER))
    for k in range(GRID * 4):
        d = -HALF + (k + 0.5) * BLOCK / 4
        roads.append(deco(f"LineX{i}_{k}", "box", (d, 0.05, c), (3, 0.02, 0.25), "RoadLine", layer=ROADS_LAYER))
        roads.append(deco(f"LineZ{i}_{k}", "box", (c, 0.06, d), (0.25, 0.02, 3), "RoadLine", layer=ROADS_LAYER))
objects.append({"name": "Roads", "children": roads})

palette = ["BrickRed", "Concrete", "GlassBlue", "Sand", "Cream", "Teal"]
blocks = []
for bx in range(GRID):
    for bz in range(GRID):
        cx = -HALF + (bx + 0.5) * BLOCK
        cz = -HALF + (bz + 0.5) * BLOCK
        if (bx, bz) == (GRID - 1, GRID - 1):
            continue  # the hospital's block
        block = {"name": f"Block{bx}{bz}", "position": [cx, 0, cz], "children": [
            box("Pavement", (0, 0.1, 0), (BLOCK - ROAD, 0.2, BLOCK - ROAD), "Sidewalk", layer=ROADS_LAYER)]}
        if (bx + bz) % 4 == 1:
            block["name"] = f"Park{bx}{bz}"
            for t in range(5):
                block["children"].append(tree(f"Tree{t}", random.uniform(-11, 11), random.uniform(-11, 11),
                                              y=wm.PAVEMENT))
        else:
            for q, (ox, oz) in enumerate([(-8, -8), (8, -8), (-8, 8), (8, 8)]):
                h = random.choice([6, 9, 12, 16, 22, 28])
                w = random.uniform(9, 12)
                block["children"].append(box(f"Building{q}", (ox, h / 2, oz), (w, h, w), random.choice(palette),
                                             layer=BUILDINGS_LAYER))
        blocks.append(block)
objects.append({"name": "Blocks", "children": blocks})

# --- the hospital: the building, a canopy over its door and the drop bay on
# the street in front, where the ambulances bring the patients.
hx, hz = wm.HOSPITAL
hospital = [
    box("Pavement", (0, 0.1, 0), (BLOCK - ROAD, 0.2, BLOCK - ROAD), "Sidewalk", layer=ROADS_LAYER),
    box("Building", (4, 7, 4), (18, 14, 14), "HospitalWhite", layer=BUILDINGS_LAYER),
    box("Wing", (-8, 4, 8), (8, 8, 12), "HospitalWhite", layer=BUILDINGS_LAYER),
    deco("Doors", "box", (-2, 1.5, -3.05), (4, 2.8, 0.12), "GlassBlue", layer=BUILDINGS_LAYER),
    deco("CrossH", "box", (4, 11, -3.05), (5, 1.4, 0.2), "CrossRed", layer=BUILDINGS_LAYER),
    deco("CrossV", "box", (4, 11, -3.05), (1.4, 5, 0.2), "CrossRed", layer=BUILDINGS_LAYER),
    # The canopy over the way in: drawn only, nothing to bump into.
    deco("CanopyRoof", "box", (-6, 4.2, -8), (12, 0.3, 9), "HospitalWhite", layer=BUILDINGS_LAYER),
    deco("CanopyStripe", "box", (-6, 4.0, -12.5), (12, 0.35, 0.1), "AmbulanceRed", layer=BUILDINGS_LAYER),
    deco("CanopyPostL", "cylinder", (-11.5, 2.1, -12), (0.3, 2.1, 0.3), "Concrete", layer=BUILDINGS_LAYER),
    deco("CanopyPostR", "cylinder", (-0.5, 2.1, -12), (0.3, 2.1, 0.3), "Concrete", layer=BUILDINGS_LAYER),
    deco("Walkway", "box", (-6, 0.21, -8.5), (4, 0.02, 13), "ZoneRed", layer=ROADS_LAYER),
    # A helipad on the roof of the main building.
    deco("Helipad", "cylinder", (4, 14.05, 4), (9, 0.05, 9), "Concrete", layer=BUILDINGS_LAYER),
    deco("HelipadH1", "box", (2.5, 14.12, 4), (0.8, 0.02, 5), "RoadLine", layer=BUILDINGS_LAYER),
    deco("HelipadH2", "box", (5.5, 14.12, 4), (0.8, 0.02, 5), "RoadLine", layer=BUILDINGS_LAYER),
    deco("HelipadH3", "box", (4, 14.12, 4), (3, 0.02, 0.8), "RoadLine", layer=BUILDINGS_LAYER),
]
# The drop bay: painted on the street's north lane in front of the hospital.
bay = [deco("BayPaint", "box", (-6, 0.06, -17.5), (10, 0.02, 5), "ZoneRed", layer=ROADS_LAYER)]
for k, dx in enumerate((-11, -1)):
    bay.append(deco(f"BayEdge{k}", "box", (dx, 0.07, -17.5), (0.3, 0.02, 5), "RoadLine", layer=ROADS_LAYER))
hospital.append({"name": "DropBay", "children": bay})
objects.append({"name": "Hospital", "position": [hx, 0, hz], "children": hospital})

props = []
for i in range(14):
    x = random.choice([-1, 1]) * random.uniform(10, HALF - 10)
    z = -HALF + random.randint(0, GRID) * BLOCK + random.choice([-3.5, 3.5])
    props.append(deco(f"Cone{i}", "cone", (x, 0.45, z), (0.6, 0.9, 0.6), "ConeOrange", layer=PROPS_LAYER))
objects.append({"name": "StreetProps", "children": props})

# --- roads out of town: the west road to the jungle and the highway ----------
rng = random.Random(11)
out_of_town = []
for n, (a_name, b_name, kind) in enumerate(r for r in wm.ROADS if r[2] in (wm.ASPHALT, wm.HIGHWAY)):
    a, b = wm.POINTS[a_name], wm.POINTS[b_name]
    width = wm.ROAD_WIDTH[kind]
    ux, uz = b[0] - a[0], b[1] - a[1]
    L = math.hypot(ux, uz)
    # From the grid's edge, or from a little before a bend so the join is covered.
    back = -ROAD / 2 if a_name.startswith("C") else width / 2
    a0 = (a[0] - ux / L * back, a[1] - uz / L * back)
    out_of_town.append(strip(f"Road{n}", a0, (b[0] + ux / L * width / 2, b[1] + uz / L * width / 2), width,
                             "Asphalt", 0.025))
    out_of_town += dashes(f"Dash{n}_", a0, b, 0.05)
    if kind == wm.HIGHWAY:
        # Edge lines and street lamps along the highway.
        for side in (-1, 1):
            rx, rz = uz / L * side * (width / 2 - 0.5), -ux / L * side * (width / 2 - 0.5)
            out_of_town.append(strip(f"Edge{n}{'LR'[side > 0]}", (a0[0] + rx, a0[1] + rz), (b[0] + rx, b[1] + rz),
                                     0.3, "RoadLine", 0.05))
        for k in range(int(L // 30)):
            t = 15 + k * 30
            side = 1 if k % 2 else -1
            px = a[0] + ux / L * t + uz / L * side * (width / 2 + 1.5)
            pz = a[1] + uz / L * t - ux / L * side * (width / 2 + 1.5)
            out_of_town.append({"name": f"Lamp{n}_{k}", "layer": PROPS_LAYER, "position": [round(px, 3), 0, round(pz, 3)],
                                "children": [
                                    deco("Post", "cylinder", (0, 3, 0), (0.25, 3, 0.25), "Concrete", layer=PROPS_LAYER),
                                    deco("Lamp", "sphere", (0, 6.2, 0), (0.7, 0.5, 0.7), "RoadLine", layer=PROPS_LAYER)]})
# The highway ends at a barrier (the road is closed beyond).
ex, ez = wm.POINTS["HighwayEnd"]
bx, bz = wm.POINTS["HighwayBend"]
end_yaw = math.degrees(math.atan2(ex - bx, ez - bz))
out_of_town.append({"name": "RoadClosed", "layer": PROPS_LAYER, "position": [ex, 0, ez], "rotation": [0, round(end_yaw, 3), 0],
                    "children": [deco("Barrier", "box", (0, 0.6, 1.5), (12, 1.2, 0.4), "ConeOrange", layer=PROPS_LAYER),
                                 deco("StripeA", "box", (-3, 0.6, 1.28), (2, 1.0, 0.05), "RoadLine", layer=PROPS_LAYER),
                                 deco("StripeB", "box", (3, 0.6, 1.28), (2, 1.0, 0.05), "RoadLine", layer=PROPS_LAYER)]})
# Fields and hedges between the city and the highway.
for k in range(18):
    x = rng.uniform(-330, -120)
    z = rng.uniform(130, 230)
    if wm.distance_to_roads((x, z)) < 8:
        continue
    out_of_town.append(tree(f"Tree{k}", round(x, 2), round(z, 2), dark=k % 3 == 0))
objects.append({"name": "OutOfTown", "children": out_of_town})

template = {"name": "CityBackdrop", "children": objects}
out = os.path.join(os.path.dirname(__file__), "..", "content", "templates", "CityBackdrop.json")
write_json(os.path.join(os.path.dirname(__file__), "..", "content"), os.path.normpath(out), template,
           "Written by tools/gen_city_backdrop.py: the ground of the rescue world, the city's streets\n"
           "and the roads out of town.")
