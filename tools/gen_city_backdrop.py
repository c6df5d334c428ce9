#!/usr/bin/env python3
"""Writes content/templates/CityBackdrop.json: the city streets of the play
scene (ground, a grid of roads with lane lines, blocks of buildings, trees,
street props and the hospital). Run it again after changing the layout; its
output is committed and loaded like any other template."""
import json
import os
import random

random.seed(7)
BLOCK = 40.0      # distance between road centres
ROAD = 10.0       # road width
GRID = 5          # blocks per side
HALF = BLOCK * GRID / 2

def box(name, pos, size, material, rot=(0, 0, 0), layer=0):
    return {"name": name, "layer": layer, "position": list(pos), "rotation": list(rot), "scale": list(size),
            "components": [{"type": "MeshFilter", "fields": {"mesh": "box"}},
                           {"type": "MeshRenderer", "fields": {"material": material}},
                           {"type": "BoxCollider", "fields": {}}]}

def deco(name, mesh, pos, size, material):
    return {"name": name, "position": list(pos), "scale": list(size),
            "components": [{"type": "MeshFilter", "fields": {"mesh": mesh}},
                           {"type": "MeshRenderer", "fields": {"material": material}}]}

def tree(name, x, z, dark=False):
    return {"name": name, "position": [x, 0, z], "children": [
        deco("Trunk", "cylinder", (0, 1.5, 0), (0.5, 1.5, 0.5), "Bark"),
        deco("Crown", "sphere", (0, 4.0, 0), (3.2, 3.2, 3.2), "DarkLeaves" if dark else "Leaves")]}

objects = [box("Ground", (0, -0.5, 0), (BLOCK * GRID + 80, 1, BLOCK * GRID + 80), "Grass")]
roads = []
for i in range(GRID + 1):
    c = -HALF + i * BLOCK
    roads.append(box(f"RoadX{i}", (0, 0.02, c), (BLOCK * GRID + ROAD, 0.05, ROAD), "Asphalt"))
    roads.append(box(f"RoadZ{i}", (c, 0.03, 0), (ROAD, 0.05, BLOCK * GRID + ROAD), "Asphalt"))
    for k in range(GRID * 4):
        d = -HALF + (k + 0.5) * BLOCK / 4
        roads.append(deco(f"LineX{i}_{k}", "box", (d, 0.07, c), (3, 0.02, 0.25), "RoadLine"))
        roads.append(deco(f"LineZ{i}_{k}", "box", (c, 0.08, d), (0.25, 0.02, 3), "RoadLine"))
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
            box("Pavement", (0, 0.1, 0), (BLOCK - ROAD, 0.2, BLOCK - ROAD), "Sidewalk")]}
        if (bx + bz) % 4 == 1:
            block["name"] = f"Park{bx}{bz}"
            for t in range(5):
                block["children"].append(tree(f"Tree{t}", random.uniform(-11, 11), random.uniform(-11, 11)))
        else:
            for q, (ox, oz) in enumerate([(-8, -8), (8, -8), (-8, 8), (8, 8)]):
                h = random.choice([6, 9, 12, 16, 22, 28])
                w = random.uniform(9, 12)
                block["children"].append(box(f"Building{q}", (ox, h / 2, oz), (w, h, w), random.choice(palette)))
        blocks.append(block)
objects.append({"name": "Blocks", "children": blocks})

hx = -HALF + (GRID - 0.5) * BLOCK
hz = -HALF + (GRID - 0.5) * BLOCK
objects.append({"name": "Hospital", "position": [hx, 0, hz], "children": [
    box("Pavement", (0, 0.1, 0), (BLOCK - ROAD, 0.2, BLOCK - ROAD), "Sidewalk"),
    box("Building", (4, 7, 4), (18, 14, 14), "HospitalWhite"),
    deco("CrossH", "box", (4, 11, -3.05), (5, 1.4, 0.2), "CrossRed"),
    deco("CrossV", "box", (4, 11, -3.05), (1.4, 5, 0.2), "CrossRed"),
    deco("DropArea", "box", (-6, 0.25, -8), (8, 0.1, 8), "ZoneRed")]})

props = []
for i in range(14):
    x = random.choice([-1, 1]) * random.uniform(10, HALF - 10)
    z = -HALF + random.randint(0, GRID) * BLOCK + random.choice([-3.5, 3.5])
    props.append(deco(f"Cone{i}", "cone", (x, 0.45, z), (0.6, 0.9, 0.6), "ConeOrange"))
objects.append({"name": "StreetProps", "children": props})

template = {"name": "CityBackdrop", "children": objects}
out = os.path.join(os.path.dirname(__file__), "..", "content", "templates", "CityBackdrop.json")
with open(out, "w") as f:
    f.write("// Written by tools/gen_city_backdrop.py: the city streets of the play scene.\n")
    json.dump(template, f, indent=1)
    f.write("\n")
print("wrote", os.path.normpath(out))
