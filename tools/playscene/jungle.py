"""The jungle west of the city (content/templates/JungleBackdrop.json): its
floor with a ragged, patchy edge (no straight line where the city's grass
ends), hills around it (a ridge between the jungle and the city hides the
city's towers), the dirt tracks, the river (tagged "Water") between sloping
banks with reeds, under a bridge, dense trees of six kinds (copies of the
templates BroadTree, BroadTreeDark, PalmTree, TallTree, KapokTree and
BananaPlant, with solid trunks), undergrowth of ferns, bushes and rocks kept
off the tracks and out of the clearings where the levels happen, the jungle
gate, the jungle clinic with its helipad, the ranger station and the
first-aid post. No plant and no hill stands on a sight line of a level's
opening scene (from a scene camera to what it frames)."""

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


def floor(seed=11):
    """The jungle's floor: a box, its edge broken by overlapping discs of
    the same ground reaching out into the grass, and darker patches inside."""
    rng = random.Random(seed)
    (x0, z0), (x1, z1) = wm.JUNGLE_MIN, wm.JUNGLE_MAX
    parts = [mesh("Floor", "box", ((x0 + x1) / 2, 0.012, (z0 + z1) / 2), (x1 - x0, 0.02, z1 - z0), "JungleFloor",
                  layer=TERRAIN)]
    edge = []
    corners = [(x0, z0), (x1, z0), (x1, z1), (x0, z1)]
    for k in range(4):
        (ax, az), (bx, bz) = corners[k], corners[(k + 1) % 4]
        length = math.hypot(bx - ax, bz - az)
        steps = int(length // 9)
        for i in range(steps + 1):
            t = i / steps
            r = rng.uniform(5.0, 12.0)
            # Half in, half out, so the edge wanders either side of the line.
            jx, jz = rng.uniform(-4, 4), rng.uniform(-4, 4)
            x, z = ax + (bx - ax) * t + jx, az + (bz - az) * t + jz
            # Further out, a ring between the jungle's ground and the city's
            # grass in a green between the two.
            ox, oz = (x - (x0 + x1) / 2), (z - (z0 + z1) / 2)
            d = math.hypot(ox, oz) or 1.0
            far = rng.uniform(7, 13)
            edge.append(mesh(f"Blend{len(edge)}", "cylinder", (round(x + ox / d * far, 2), 0.006,
                                                               round(z + oz / d * far, 2)),
                             (round(r * 1.3, 2), 0.01, round(r * 1.1, 2)), "JungleFringe",
                             rot=(0, round(rng.uniform(0, 180), 1), 0), layer=TERRAIN))
            edge.append(mesh(f"Edge{len(edge)}", "cylinder", (round(x, 2), 0.008 + 0.001 * (i % 3), round(z, 2)),
                             (round(r, 2), 0.01, round(r * rng.uniform(0.7, 1.0), 2)), "JungleFloor",
                             rot=(0, round(rng.uniform(0, 180), 1), 0), layer=TERRAIN))
    patches = []
    for i in range(60):
        x, z = rng.uniform(x0 + 10, x1 - 10), rng.uniform(z0 + 10, z1 - 10)
        r = rng.uniform(6.0, 16.0)
        if wm.distance_to_roads((x, z)) < r or wm.distance_to_river((x, z)) < r:
            continue
        patches.append(mesh(f"Patch{len(patches)}", "cylinder", (round(x, 2), 0.024, round(z, 2)),
                            (round(r, 2), 0.01, round(r * rng.uniform(0.5, 0.9), 2)), "JungleFloorDark",
                            rot=(0, round(rng.uniform(0, 180), 1), 0), layer=TERRAIN))
    return group("Ground", parts + [group("Edge", edge, layer=TERRAIN), group("Patches", patches, layer=TERRAIN)],
                 layer=TERRAIN)


def hills(sight_lines=(), seed=13):
    """Hills around the jungle, drawn only (the ground under them stays
    flat): a ridge between the jungle and the city that hides the city's
    towers from the jungle's levels, and lower hills to the west, south and
    north. None comes near a road, nor onto an opening scene's sight line
    (a chase runs out of the jungle into them)."""
    rng = random.Random(seed)
    (x0, z0), (x1, z1) = wm.JUNGLE_MIN, wm.JUNGLE_MAX
    out = []

    def hill(x, z, r, h, material):
        # Keep the road, and the drive along it, clear of the hill's foot.
        if wm.distance_to_roads((x, z)) < r + 6:
            return
        scale = (round(2 * r, 2), round(2 * h, 2), round(2 * r * rng.uniform(0.8, 1.2), 2))
        yaw = round(rng.uniform(0, 180), 1)
        if in_sight(x, z, max(scale[0], scale[2]) / 2, sight_lines):
            return
        out.append(mesh(f"Hill{len(out)}", "lowsphere", (round(x, 2), round(-h * 0.35, 2), round(z, 2)), scale,
                        material, rot=(0, yaw, 0), layer=TERRAIN))

    # The ridge east of the jungle, between it and the city.
    z = z0 - 10
    while z < z1 + 20:
        hill(x1 + rng.uniform(12, 22), z, rng.uniform(16, 24), rng.uniform(26, 36), "JungleHill")
        z += rng.uniform(14, 20)
    # West, south and north: lower, further out, hazier.
    for i in range(18):
        hill(x0 - rng.uniform(30, 60), z0 + (z1 - z0) * (i + rng.random()) / 18, rng.uniform(25, 40),
             rng.uniform(18, 30), "JungleHillFar")
    for i in range(16):
        hill(x0 + (x1 - x0) * (i + rng.random()) / 16, z0 - rng.uniform(30, 60), rng.uniform(25, 40),
             rng.uniform(16, 28), "JungleHillFar")
    for i in range(12):
        hill(x0 + (x1 - x0) * (i + rng.random()) / 12, z1 + rng.uniform(60, 110), rng.uniform(22, 34),
             rng.uniform(14, 24), "JungleHillFar")
    return group("Hills", out, layer=TERRAIN)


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


def river(sight_lines=()):
    parts = []
    for n in range(len(wm.RIVER) - 1):
        a, b = wm.RIVER[n], wm.RIVER[n + 1]
        ux, uz = b[0] - a[0], b[1] - a[1]
        L = math.hypot(ux, uz)
        a0 = (a[0] - ux / L * 6, a[1] - uz / L * 6)
        b0 = (b[0] + ux / L * 6, b[1] + uz / L * 6)
        parts.append(_strip(f"Bank{n}", a0, b0, wm.RIVER_WIDTH + 5, "RiverBank", 0.035, layer=TERRAIN))
        # Sloping banks either side: muddy slopes rising from the water to
        # a low lip overgrown with reeds.
        for k, side in enumerate((-1, 1)):
            off = side * (wm.RIVER_WIDTH / 2 + 1.6)
            nx, nz = uz / L * off, -ux / L * off
            slope = _strip(f"Slope{n}{k}", (a0[0] + nx, a0[1] + nz), (b0[0] + nx, b0[1] + nz), 4.2, "Mud", 0.25,
                           thick=0.5, layer=TERRAIN)
            slope["rotation"][2] = -side * 14.0
            parts.append(slope)
        water = _strip(f"Water{n}", a0, b0, wm.RIVER_WIDTH, "RiverWater", 0.055, layer=WATER)
        water["tag"] = "Water"
        parts.append(water)
        parts.append(water_zone(n, a, b))
    # The joins between stretches, filled so no gap shows at a bend.
    for n, (x, z) in enumerate(wm.RIVER[1:-1]):
        parts.append(mesh(f"BendBank{n}", "cylinder", (x, 0.034, z), ((wm.RIVER_WIDTH + 5) / 2 + 1, 0.01,
                                                                     (wm.RIVER_WIDTH + 5) / 2 + 1), "RiverBank",
                          layer=TERRAIN))
        water = mesh(f"BendWater{n}", "cylinder", (x, 0.054, z), (wm.RIVER_WIDTH / 2, 0.01, wm.RIVER_WIDTH / 2),
                     "RiverWater", layer=WATER)
        parts.append(water)
    parts.append(reeds(sight_lines))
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


# How far the water zones stop short of the bridge's middle: past the deck's
# half width (4.25) and the slant of a stretch's square end, so nothing on
# the deck is in the water.
BRIDGE_GAP = 5.5


def water_zone(n, a, b):
    """The stretch from a to b as a zone tagged "Water" (FailCheck fails a
    rescue when its vehicle or the robot gets in): from under the riverbed
    to 1.2 m over the surface, reaching past both ends to cover the bends,
    but not under the bridge, where the track crosses."""
    ux, uz = b[0] - a[0], b[1] - a[1]
    L = math.hypot(ux, uz)
    ux, uz = ux / L, uz / L
    start = BRIDGE_GAP if tuple(a) == tuple(wm.BRIDGE) else -6.0
    end = L - BRIDGE_GAP if tuple(b) == tuple(wm.BRIDGE) else L + 6.0
    s = (a[0] + ux * start, a[1] + uz * start)
    e = (a[0] + ux * end, a[1] + uz * end)
    yaw = math.degrees(math.atan2(ux, uz))
    return obj(f"WaterZone{n}", (round((s[0] + e[0]) / 2, 3), 0, round((s[1] + e[1]) / 2, 3)), (0, round(yaw, 3), 0),
               layer=WATER, tag="Water",
               components=[comp("BoxCollider", isTrigger=True, size=[wm.RIVER_WIDTH, 2.0, round(end - start, 3)],
                                center=[0, 0.2, 0])])


def reeds(sight_lines=(), seed=17):
    """Tufts of reeds along both banks, off the bridge's track and the
    opening scenes' sight lines."""
    rng = random.Random(seed)
    tufts = []
    for n in range(len(wm.RIVER) - 1):
        (ax, az), (bx, bz) = wm.RIVER[n], wm.RIVER[n + 1]
        L = math.hypot(bx - ax, bz - az)
        ux, uz = (bx - ax) / L, (bz - az) / L
        t = rng.uniform(0, 6)
        while t < L:
            side = rng.choice((-1, 1))
            off = side * (wm.RIVER_WIDTH / 2 + rng.uniform(0.3, 2.5))
            x, z = ax + ux * t + uz * off, az + uz * t - ux * off
            t += rng.uniform(3, 8)
            if wm.distance_to_roads((x, z)) < 3:
                continue
            h = rng.uniform(0.8, 1.6)
            scale = (round(rng.uniform(0.6, 1.2), 2), round(h, 2), round(rng.uniform(0.6, 1.2), 2))
            if in_sight(x, z, max(scale[0], scale[2]) / 2, sight_lines):
                continue
            tufts.append(mesh(f"Reeds{len(tufts)}", "cone", (round(x, 2), round(h / 2, 2), round(z, 2)), scale,
                              "Reed", layer=TREES))
    return group("Reeds", tufts, layer=TREES)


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
            mesh("CrownA", "lowsphere", (0, 5.2, 0), (5.0, 3.6, 5.0), crown, layer=TREES),
            mesh("CrownB", "lowsphere", (1.1, 6.3, 0.6), (3.2, 2.6, 3.2), crown, layer=TREES)])
    h = 7.5
    fronds = [mesh(f"Frond{k}", "box", (round(math.sin(math.radians(a)) * 1.6, 3), h - 0.2,
                                       round(math.cos(math.radians(a)) * 1.6, 3)),
                   (0.9, 0.08, 3.4), "PalmLeaves", rot=(18, a, 0), layer=TREES) for k, a in enumerate(range(0, 360, 72))]
    # A kapok: a tall straight trunk and a wide flat crown in two layers,
    # high over the rest.
    kapok = obj("KapokTree", layer=TREES, children=[
        _trunk((0, 5.5, 0), (0.9, 5.5, 0.9)),
        mesh("Buttress", "cone", (0, 1.0, 0), (2.6, 2.0, 2.6), "Bark", layer=TREES),
        mesh("CrownLow", "lowsphere", (0, 10.5, 0), (9.0, 2.6, 8.0), "DarkLeaves", layer=TREES),
        mesh("CrownHigh", "lowsphere", (0.8, 12.2, -0.5), (6.5, 2.2, 6.0), "JungleLeaves", layer=TREES)])
    # A banana plant: no trunk to bump into, big light leaves fanning out.
    leaves = [mesh(f"Leaf{k}", "box", (round(math.sin(math.radians(a)) * 0.9, 3), 1.9,
                                      round(math.cos(math.radians(a)) * 0.9, 3)),
                   (0.7, 0.05, 2.2), "BananaLeaf", rot=(-28, a, 0), layer=TREES) for k, a in enumerate(range(0, 360, 60))]
    banana = obj("BananaPlant", layer=TREES, children=[
        mesh("Stem", "cylinder", (0, 0.9, 0), (0.35, 0.9, 0.35), "PalmLeaves", layer=TREES)] + leaves)
    return {
        "KapokTree": kapok,
        "BananaPlant": banana,
        "BroadTree": broad("BroadTree", "JungleLeaves"),
        "BroadTreeDark": broad("BroadTreeDark", "DarkLeaves"),
        "PalmTree": obj("PalmTree", layer=TREES, children=[_trunk((0, h / 2, 0), (0.45, h / 2, 0.45))] + fronds),
        "TallTree": obj("TallTree", layer=TREES, children=[
            _trunk((0, 2, 0), (0.6, 2, 0.6)),
            mesh("Crown", "cone", (0, 7.5, 0), (4.2, 9, 4.2), "DarkLeaves", layer=TREES)]),
    }


# How far each tree reaches out (unscaled) at the height of the scene
# cameras and what they frame (up to about 4.5 m): the broad crowns and the
# tall tree's cone hang that low, the banana plant's leaves spread at 2 m;
# a palm's fronds and a kapok's crowns stand higher, its trunk or buttress
# is what is in the way.
LOW_REACH = {"BroadTree": 2.9, "BroadTreeDark": 2.9, "TallTree": 2.1, "PalmTree": 0.3, "KapokTree": 1.3,
             "BananaPlant": 1.9}
# Open ground kept beyond a plant's reach on either side of a sight line.
SIGHT_MARGIN = 1.5


def in_sight(x, z, reach, sight_lines):
    """Whether a plant at (x, z) reaching `reach` metres out would stand in
    the way of one of `sight_lines` (ground segments from a camera to what
    it frames)."""
    return any(wm.seg_dist((x, z), a, b)[0] < reach + SIGHT_MARGIN for a, b in sight_lines)


def _reach(plant):
    """How far a placed tree, bush or rock reaches out from its centre."""
    if "template" in plant:
        return LOW_REACH[plant["template"]] * plant["scale"][0]
    return max(plant["scale"][0], plant["scale"][2]) / 2


def _tree(name, kind, x, z, rng):
    s = round(rng.uniform(0.75, 1.5), 2)
    template = {"palm": "PalmTree", "tall": "TallTree", "kapok": "KapokTree", "banana": "BananaPlant"}.get(kind) or (
        "BroadTree" if rng.random() < 0.6 else "BroadTreeDark")
    t = instance(template, name, (x, 0, z), (0, round(rng.uniform(0, 360), 1), 0))
    t["scale"] = [s, s, s]
    return t


def _undergrowth(name, x, z, rng):
    """A bush or a fern of one of two greens, low and wide or tall and thin."""
    s = rng.uniform(1.0, 2.4)
    material = rng.choice(("Fern", "FernLight", "DarkLeaves"))
    if rng.random() < 0.35:
        return mesh(name, "cone", (round(x, 2), round(s * 0.5, 2), round(z, 2)),
                    (round(s * 1.2, 2), round(s, 2), round(s * 1.2, 2)), material, layer=TREES)
    return mesh(name, "lowsphere", (round(x, 2), round(s * 0.35, 2), round(z, 2)),
                (round(s * 1.6, 2), round(s * 0.9, 2), round(s * 1.4, 2)), material, layer=TREES)


def vegetation(clearings, sight_lines=(), seed=5):
    """Trees, bushes and rocks on a jittered grid, off the tracks, the river
    banks, the buildings, the clearings ((x, z, radius) each) and the
    opening scenes' sight lines (ground segments ((x, z), (x, z)))."""
    rng = random.Random(seed)
    (x0, z0), (x1, z1) = wm.JUNGLE_MIN, wm.JUNGLE_MAX
    keep_out = list(clearings) + [(wm.CLINIC[0], wm.CLINIC[1], 26), (wm.RANGER_STATION[0], wm.RANGER_STATION[1], 14),
                                  (wm.FIRST_AID_POST[0], wm.FIRST_AID_POST[1], 14), (-195.0, -20.0, 14)]
    trees, bushes, rocks = [], [], []
    cell = 7.5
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
            if roll < 0.6:
                pick = rng.random()
                kind = ("palm" if pick < 0.22 else "tall" if pick < 0.38 else "kapok" if pick < 0.48
                        else "banana" if pick < 0.62 else "broad")
                trees.append(_tree(f"Tree{len(trees)}", kind, round(x, 2), round(z, 2), rng))
                # Undergrowth at the tree's foot.
                if rng.random() < 0.55:
                    a = rng.uniform(0, 2 * math.pi)
                    d = rng.uniform(1.8, 3.0)
                    bx, bz = x + math.cos(a) * d, z + math.sin(a) * d
                    if wm.distance_to_roads((bx, bz)) > 3.5 and wm.distance_to_river((bx, bz)) > 2.0:
                        bushes.append(_undergrowth(f"Bush{len(bushes)}", bx, bz, rng))
            elif roll < 0.88:
                bushes.append(_undergrowth(f"Bush{len(bushes)}", x, z, rng))
            elif roll < 0.92:
                s = rng.uniform(0.8, 1.8)
                rocks.append(mesh(f"Rock{len(rocks)}", "lowsphere", (round(x, 2), s * 0.25, round(z, 2)),
                                  (s * 1.4, s * 0.8, s * 1.1), "Rock", layer=TERRAIN))
    # Planted first and weeded after, so the rest of the jungle stays as it
    # grows from the seed.
    def weed(plants, stem):
        kept = [t for t in plants if not in_sight(t["position"][0], t["position"][2], _reach(t), sight_lines)]
        for n, t in enumerate(kept):
            t["name"] = f"{stem}{n}"
        return kept
    return [group("Trees", weed(trees, "Tree"), layer=TREES), group("Bushes", weed(bushes, "Bush"), layer=TREES),
            group("Rocks", weed(rocks, "Rock"), layer=TERRAIN)]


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


def template(clearings, sight_lines=()):
    return obj("JungleBackdrop", children=[floor(), hills(sight_lines), tracks(), river(sight_lines), buildings()]
               + vegetation(clearings, sight_lines))
