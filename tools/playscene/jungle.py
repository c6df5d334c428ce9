"""The jungle west of the city (content/templates/JungleBackdrop.json): its
floor, the dirt tracks, the river (tagged "Water") under a bridge, trees
(copies of the templates BroadTree, BroadTreeDark, PalmTree and TallTree,
with solid trunks), bushes and rocks kept off the tracks and out of the
clearings where the levels happen, the jungle gate, the jungle clinic with
its helipad, the ranger station and the first-aid post."""

import math
import random

from . import worldmap as wm
from .parts import BUILDINGS, PROPS, ROADS, TERRAIN, TREES, WATER, comp, group, instance, mesh, obj


def _strip(name, a, b, width, material, y, thick=0.02, layer=ROADS):
    (ax, az), (bx, bz) = a, b
    length = math.hypot(bx - ax, bz - az)
    yaw = math.degrees(math.atan2(bx - ax, bz - az))
    return mesh(name, "box", ((ax + bx) / 2, y, (az + bz) / 2), (width, thick, length), material, rot=(0, yaw, 0),
                layer=layer)


def floor():
    (x0, z0), (x1, z1) = wm.JUNGLE_MIN, wm.JUNGLE_MAX
    return mesh("Floor", "box", ((x0 + x1) / 2, 0.012, (z0 + z1) / 2), (x1 - x0, 0.02, z1 - z0), "JungleFloor",
                layer=TERRAIN)


def tracks():
    parts = []
    for n, (a, b, _) in enumerate(wm.road_segments(wm.DIRT)):
        # A little longer at both ends so the joins are covered.
        ux, uz = b[0] - a[0], b[1] - a[1]
        L = math.hypot(ux, uz)
        a0 = (a[0] - ux / L * 4, a[1] - uz / L * 4)
        b0 = (b[0] + ux / L * 4, b[1] + uz / L * 4)
        parts.append(_strip(f"Track{n}", a0, b0, wm.ROAD_WIDTH[wm.DIRT], "Dirt", 0.03))
        # Wheel ruts.
        for k, side in enumerate((-1.3, 1.3)):
            rx, rz = uz / L * side, -ux / L * side
            parts.append(_strip(f"Rut{n}{k}", (a0[0] + rx, a0[1] + rz), (b0[0] + rx, b0[1] + rz), 0.5, "DirtDark",
                                0.045))
    return group("Tracks", parts, layer=ROADS)


def river():
    parts = []
    for n in range(len(wm.RIVER) - 1):
        a, b = wm.RIVER[n], wm.RIVER[n + 1]
        ux, uz = b[0] - a[0], b[1] - a[1]
        L = math.hypot(ux, uz)
        a0 = (a[0] - ux / L * 6, a[1] - uz / L * 6)
        b0 = (b[0] + ux / L * 6, b[1] + uz / L * 6)
        parts.append(_strip(f"Bank{n}", a0, b0, wm.RIVER_WIDTH + 5, "RiverBank", 0.035, layer=TERRAIN))
        water = _strip(f"Water{n}", a0, b0, wm.RIVER_WIDTH, "RiverWater", 0.055, layer=WATER)
        water["tag"] = "Water"
        # The water as a zone, for whatever falls in.
        water["components"].append(comp("BoxCollider", isTrigger=True, size=[1, 60, 1], center=[0, 0.5, 0]))
        parts.append(water)
    # The bridge where the main track crosses: a deck with rails.
    bx, bz = wm.BRIDGE
    deck = [mesh("Deck", "box", (0, 0.12, 0), (wm.RIVER_WIDTH + 8, 0.24, 8.5), "WoodPlank", layer=ROADS,
                 collider=True)]
    for k, side in enumerate((-4.1, 4.1)):
        deck.append(mesh(f"Rail{k}", "box", (0, 1.0, side), (wm.RIVER_WIDTH + 8, 0.12, 0.15), "Bark", layer=PROPS))
        for p in range(5):
            x = -(wm.RIVER_WIDTH + 8) / 2 + 1 + p * (wm.RIVER_WIDTH + 6) / 4
            deck.append(mesh(f"Post{k}{p}", "box", (x, 0.6, side), (0.18, 0.9, 0.18), "Bark", layer=PROPS))
    parts.append(group("Bridge", deck, pos=(bx, 0, bz), layer=ROADS))
    return group("River", parts, layer=WATER)


def _trunk(pos, scale):
    """A trunk that vehicles and the robot bump into: a box collider fitting
    the cylinder (its height is 2 before scaling)."""
    t = mesh("Trunk", "cylinder", pos, scale, "Bark", layer=TREES)
    t["components"].append(comp("BoxCollider", size=[1, 2, 1]))
    return t


def tree_templates():
    """The jungle's trees, each a template the backdrop places (turned and
    scaled per tree): a broad-leaved tree in two greens, a palm and a tall
    conifer-like tree."""
    def broad(name, crown):
        return obj(name, layer=TREES, children=[
            _trunk((0, 2.2, 0), (0.7, 2.2, 0.7)),
            mesh("CrownA", "sphere", (0, 5.2, 0), (5.0, 3.6, 5.0), crown, layer=TREES),
            mesh("CrownB", "sphere", (1.1, 6.3, 0.6), (3.2, 2.6, 3.2), crown, layer=TREES)])
    h = 7.5
    fronds = [mesh(f"Frond{k}", "box", (round(math.sin(math.radians(a)) * 1.6, 3), h - 0.2,
                                       round(math.cos(math.radians(a)) * 1.6, 3)),
                   (0.9, 0.08, 3.4), "PalmLeaves", rot=(18, a, 0), layer=TREES) for k, a in enumerate(range(0, 360, 72))]
    return {
        "BroadTree": broad("BroadTree", "JungleLeaves"),
        "BroadTreeDark": broad("BroadTreeDark", "DarkLeaves"),
        "PalmTree": obj("PalmTree", layer=TREES, children=[_trunk((0, h / 2, 0), (0.45, h / 2, 0.45))] + fronds),
        "TallTree": obj("TallTree", layer=TREES, children=[
            _trunk((0, 2, 0), (0.6, 2, 0.6)),
            mesh("Crown", "cone", (0, 7.5, 0), (4.2, 9, 4.2), "DarkLeaves", layer=TREES)]),
    }


def _tree(name, kind, x, z, rng):
    s = round(rng.uniform(0.85, 1.35), 2)
    template = {"palm": "PalmTree", "tall": "TallTree"}.get(kind) or (
        "BroadTree" if rng.random() < 0.6 else "BroadTreeDark")
    t = instance(template, name, (x, 0, z), (0, round(rng.uniform(0, 360), 1), 0))
    t["scale"] = [s, s, s]
    return t


def vegetation(clearings, seed=5):
    """Trees, bushes and rocks on a jittered grid, off the tracks, the river
    banks, the buildings and the clearings ((x, z, radius) each)."""
    rng = random.Random(seed)
    (x0, z0), (x1, z1) = wm.JUNGLE_MIN, wm.JUNGLE_MAX
    keep_out = list(clearings) + [(wm.CLINIC[0], wm.CLINIC[1], 26), (wm.RANGER_STATION[0], wm.RANGER_STATION[1], 14),
                                  (wm.FIRST_AID_POST[0], wm.FIRST_AID_POST[1], 14), (-195.0, -20.0, 14)]
    trees, bushes, rocks = [], [], []
    cell = 10.5
    nx, nz = int((x1 - x0) // cell), int((z1 - z0) // cell)
    for i in range(nx):
        for j in range(nz):
            x = x0 + (i + rng.uniform(0.15, 0.85)) * cell
            z = z0 + (j + rng.uniform(0.15, 0.85)) * cell
            roll = rng.random()
            p = (x, z)
            if wm.distance_to_roads(p) < 5.5 or wm.distance_to_river(p) < 2.5:
                continue
            if any(math.hypot(x - cx, z - cz) < r for cx, cz, r in keep_out):
                continue
            if roll < 0.62:
                kind = "palm" if rng.random() < 0.3 else ("tall" if rng.random() < 0.25 else "broad")
                trees.append(_tree(f"Tree{len(trees)}", kind, round(x, 2), round(z, 2), rng))
            elif roll < 0.85:
                s = rng.uniform(1.2, 2.4)
                bushes.append(mesh(f"Bush{len(bushes)}", "sphere", (round(x, 2), s * 0.35, round(z, 2)),
                                   (s * 1.6, s * 0.9, s * 1.4), "Fern", layer=TREES))
            elif roll < 0.92:
                s = rng.uniform(0.8, 1.8)
                rocks.append(mesh(f"Rock{len(rocks)}", "sphere", (round(x, 2), s * 0.25, round(z, 2)),
                                  (s * 1.4, s * 0.8, s * 1.1), "Rock", layer=TERRAIN))
    return [group("Trees", trees, layer=TREES), group("Bushes", bushes, layer=TREES), group("Rocks", rocks, layer=TERRAIN)]


def _hut(name, pos, yaw, wall, roof, sign=None, size=(8, 4, 6)):
    w, h, d = size
    parts = [
        mesh("Walls", "box", (0, h / 2, 0), (w, h, d), wall, layer=BUILDINGS, collider=True),
        mesh("Roof", "box", (0, h + 0.3, 0), (w + 1.2, 0.6, d + 1.2), roof, layer=BUILDINGS),
        mesh("Door", "box", (0, 1.2, d / 2 + 0.02), (1.4, 2.4, 0.06), "WoodPlank", layer=BUILDINGS),
        mesh("WindowL", "box", (-w / 4 - 0.5, 2.0, d / 2 + 0.02), (1.4, 1.0, 0.05), "GlassBlue", layer=BUILDINGS),
        mesh("WindowR", "box", (w / 4 + 0.5, 2.0, d / 2 + 0.02), (1.4, 1.0, 0.05), "GlassBlue", layer=BUILDINGS),
    ]
    if sign:
        parts += [mesh("SignH", "box", (0, h - 0.4, d / 2 + 0.05), (1.6, 0.45, 0.06), sign, layer=BUILDINGS),
                  mesh("SignV", "box", (0, h - 0.4, d / 2 + 0.05), (0.45, 1.6, 0.06), sign, layer=BUILDINGS)]
    return obj(name, (pos[0], 0, pos[1]), (0, yaw, 0), layer=BUILDINGS, children=parts)


def buildings():
    cx, cz = wm.CLINIC
    clinic = _hut("Clinic", (cx, cz), 0, "HospitalWhite", "ClinicGreen", "CrossRed", size=(16, 5, 10))
    helipad = group("Helipad", [
        mesh("Pad", "cylinder", (0, 0.05, 0), (11, 0.05, 11), "Concrete", layer=ROADS),
        mesh("H1", "box", (-1.5, 0.11, 0), (0.8, 0.02, 5), "RoadLine", layer=ROADS),
        mesh("H2", "box", (1.5, 0.11, 0), (0.8, 0.02, 5), "RoadLine", layer=ROADS),
        mesh("H3", "box", (0, 0.11, 0), (3, 0.02, 0.8), "RoadLine", layer=ROADS),
    ], pos=(cx - 22, 0, cz + 2), layer=ROADS)
    yard = mesh("Yard", "box", (cx, 0.038, cz + 12), (22, 0.02, 14), "Dirt", layer=ROADS)
    flag = obj("Flag", (cx + 9, 0, cz + 7), layer=PROPS, children=[
        mesh("Pole", "cylinder", (0, 4, 0), (0.15, 4, 0.15), "Metal", layer=PROPS),
        mesh("Cloth", "box", (0.8, 7.4, 0), (1.6, 1.0, 0.04), "CrossRed", layer=PROPS)])
    rx, rz = wm.RANGER_STATION
    ranger = _hut("RangerStation", (rx, rz), 90, "WoodPlank", "ClinicGreen", "ArrowYellow", size=(8, 3.6, 6))
    vx, vz = wm.FIRST_AID_POST
    first_aid = _hut("FirstAidPost", (vx, vz), 90, "Cream", "ClinicGreen", "CrossRed", size=(7, 3.4, 6))
    gate = obj("JungleGate", (-195, 0, -20), (0, 90, 0), layer=PROPS, children=[
        mesh("PostL", "cylinder", (-6, 3, 0), (0.8, 3, 0.8), "Bark", layer=PROPS),
        mesh("PostR", "cylinder", (6, 3, 0), (0.8, 3, 0.8), "Bark", layer=PROPS),
        mesh("Beam", "box", (0, 6.3, 0), (13.5, 0.9, 0.9), "Bark", layer=PROPS),
        mesh("Board", "box", (0, 5.2, -0.5), (6, 1.2, 0.1), "ArrowYellow", layer=PROPS),
        mesh("Leaf", "sphere", (0, 7.0, 0), (4, 1.2, 1.5), "JungleLeaves", layer=PROPS)])
    return group("Buildings", [clinic, helipad, yard, flag, ranger, first_aid, gate], layer=BUILDINGS)


def template(clearings):
    return obj("JungleBackdrop", children=[floor(), tracks(), river(), buildings()] + vegetation(clearings))
