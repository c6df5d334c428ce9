"""The jungle's planting rules (tools/playscene/jungle.py): the opening
scenes' cameras see their animals, not a trunk or a bush."""
import math
import unittest

import _paths  # noqa: F401
from playscene import jungle, levels
from playscene import worldmap as wm
from playscene.cutscenes import CAMERA_FOV
from playscene.parts import ANIMALS, CHARACTERS, forward, right

LEVELS = levels.all_levels()


def plants(groups):
    return [p for g in groups for p in g["children"]]


def planted(p):
    """What a plant is, whatever it is called."""
    return (p.get("template"), tuple(p["position"]), tuple(p["scale"]))


class SightRuleTest(unittest.TestCase):
    def test_a_plant_is_kept_off_a_sight_line_by_its_reach_and_the_margin(self):
        line = [((0.0, 0.0), (10.0, 0.0))]
        m = jungle.SIGHT_MARGIN
        for x, z, reach, blocked in ((5, 0, 0.3, True),            # on the line
                                     (5, 0.3 + m - 0.1, 0.3, True),
                                     (5, 0.3 + m + 0.1, 0.3, False),
                                     (5, -3.0, 2.0, True),          # a wide crown from the side
                                     (10.2 + m, 0, 0.3, True),      # past the end, within reach of it
                                     (10.5 + m, 0.0, 0.0, False),
                                     (-0.5 - m, 0.0, 0.0, False)):
            with self.subTest(x=x, z=z, reach=reach):
                self.assertEqual(jungle.in_sight(x, z, reach, line), blocked)
        self.assertFalse(jungle.in_sight(5, 0, 1.0, []))

    def test_weeding_clears_the_lines_and_leaves_the_rest_of_the_jungle_as_it_was(self):
        (x0, z0), (x1, z1) = wm.JUNGLE_MIN, wm.JUNGLE_MAX
        cx, cz = (x0 + x1) / 2, (z0 + z1) / 2
        lines = [((cx - 40, cz), (cx + 40, cz + 10)), ((x0 + 20, z0 + 20), (x0 + 20, z0 + 80))]
        wild, weeded = jungle.vegetation([]), jungle.vegetation([], lines)
        gone = set(map(planted, plants(wild))) - set(map(planted, plants(weeded)))
        self.assertTrue(gone, "the fixture's lines run through planted ground")
        for g_wild, g_weeded in zip(wild, weeded):
            with self.subTest(group=g_wild["name"]):
                kept = g_weeded["children"]
                stem = {"Trees": "Tree", "Bushes": "Bush", "Rocks": "Rock"}[g_wild["name"]]
                self.assertEqual([p["name"] for p in kept], [f"{stem}{n}" for n in range(len(kept))])
                for p in kept:
                    self.assertFalse(jungle.in_sight(p["position"][0], p["position"][2], jungle._reach(p), lines))
                for p in g_wild["children"]:
                    if planted(p) in gone:
                        self.assertTrue(jungle.in_sight(p["position"][0], p["position"][2], jungle._reach(p), lines))
                self.assertEqual([planted(p) for p in g_wild["children"] if planted(p) not in gone],
                                 [planted(p) for p in kept])

    def test_a_hill_on_a_sight_line_is_left_out_and_the_others_stay(self):
        (x0, z0), (x1, _) = wm.JUNGLE_MIN, wm.JUNGLE_MAX
        # Out of the jungle's south edge, where a chase runs into the hills.
        line = [(((x0 + x1) / 2, z0), ((x0 + x1) / 2, z0 - 60))]
        key = lambda h: (h["position"], h["scale"], h.get("rotation"))  # noqa: E731
        every = [key(h) for h in jungle.hills()["children"]]
        kept = jungle.hills(line)["children"]
        self.assertLess(len(kept), len(every))
        self.assertEqual([k for k in every if k in map(key, kept)], [key(h) for h in kept])
        for h in kept:
            self.assertFalse(jungle.in_sight(h["position"][0], h["position"][2], max(h["scale"][0], h["scale"][2]) / 2,
                                             line))
        self.assertEqual([h["name"] for h in kept], [f"Hill{n}" for n in range(len(kept))])


def world(parent, local):
    """A child's ground position (x, z) under a parent at `parent` (x, z, yaw)."""
    f, r = forward(parent[2]), right(parent[2])
    return (parent[0] + r[0] * local[0] + f[0] * local[1], parent[1] + r[1] * local[0] + f[1] * local[1])


def cameras_and_subjects(cut):
    """The cut scene's cameras ((x, z), yaw) as the scene starts, its own or
    carried by an animal, and the points (x, z) its animals and people start
    from and run through."""
    cams, subjects = [], []
    for o in cut["children"]:
        x, _, z = o.get("position", (0, 0, 0))
        yaw = o.get("rotation", (0, 0, 0))[1]
        comps = {c["type"]: c.get("fields", {}) for c in o.get("components", [])}
        if "Camera" in comps:
            cams.append(((x, z), yaw))
        if "WaypointPath" in comps:
            subjects += [(px, pz) for px, _, pz in comps["WaypointPath"]["points"]]
        if o.get("tag") == "Destiny":
            subjects.append((x, z))
        if o.get("layer") in (ANIMALS, CHARACTERS):
            subjects.append((x, z))
            for c in o.get("children", []):
                if any(k["type"] == "Camera" for k in c.get("components", [])):
                    lx, _, lz = c["position"]
                    cams.append((world((x, z, yaw), (lx, lz)), yaw + c.get("rotation", (0, 0, 0))[1]))
    return cams, subjects


class OpeningSceneViewTest(unittest.TestCase):
    def test_no_plant_or_hill_stands_between_a_scene_camera_and_what_it_faces_as_the_scene_starts(self):
        lines = levels.sight_lines(LEVELS)
        grown = plants(jungle.vegetation(levels.clearings(LEVELS), lines) + [jungle.hills(lines), jungle.reeds(lines)])
        half_width = math.degrees(math.atan(math.tan(math.radians(CAMERA_FOV / 2)) * 16 / 9))
        for lv in (lv for lv in LEVELS if lv.area == "jungle"):
            root, _ = levels.build(lv)
            cut = next(c for c in root["children"] if c["name"] == "CutScene")
            cams, animals = cameras_and_subjects(cut)
            with self.subTest(level=lv.n, scene=levels.JUNGLE_SCENES[lv.n]):
                self.assertTrue(cams and animals)
                seen = 0
                for (cx, cz), yaw in cams:
                    for ax, az in animals:
                        off = (math.degrees(math.atan2(ax - cx, az - cz)) - yaw + 180) % 360 - 180
                        if abs(off) > half_width or math.hypot(ax - cx, az - cz) < 1:
                            continue
                        seen += 1
                        line = [((cx, cz), (ax, az))]
                        in_way = [p["name"] for p in grown
                                  if jungle.in_sight(p["position"][0], p["position"][2], jungle._reach(p), line)]
                        self.assertEqual(in_way, [], f"between the camera at {(cx, cz)} and {(ax, az)}")
                self.assertGreater(seen, 0, "a camera faces the scene's animals or people")


if __name__ == "__main__":
    unittest.main()
