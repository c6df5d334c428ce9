"""The placement rules of the rescue levels (tools/playscene/levels.py)."""
import unittest

import _paths  # noqa: F401
from playscene import levels
from playscene.parts import offset

LEVELS = levels.all_levels()


class LevelPlacementTest(unittest.TestCase):
    def test_every_point_lies_on_open_ground_inside_the_play_area(self):
        self.assertEqual(levels.check(LEVELS), [])

    def test_kinds_and_areas_follow_the_level_counter(self):
        # The game plays LevelCount 1, 3 and 6 on foot and counts Jungle
        # levels from 10; the layout must agree.
        self.assertEqual([lv.n for lv in LEVELS], list(range(20)))
        self.assertEqual({lv.n for lv in LEVELS if lv.kind == "foot"}, {1, 3, 6})
        self.assertEqual({lv.n for lv in LEVELS if lv.area == "city"}, set(range(10)))
        for lv in LEVELS:
            with self.subTest(level=lv.n):
                self.assertEqual(lv.pick is None, lv.kind == "foot", "a driving level has a parking place")
                self.assertTrue(lv.wps, "a level has a first working point")

    def test_the_accident_zone_lies_behind_the_parking_place_along_the_road(self):
        for lv in (lv for lv in LEVELS if lv.pick):
            with self.subTest(level=lv.n):
                px, pz, yaw = lv.pick
                x, z, zone_yaw = levels.accident_point(lv)
                ex, ez = offset((px, pz), yaw, 0.0, -levels.ZONE_BEHIND)
                self.assertAlmostEqual(x, ex)
                self.assertAlmostEqual(z, ez)
                self.assertEqual(zone_yaw, yaw)

    def test_entries_have_a_step_line_for_every_counter_value_and_a_bounded_timer(self):
        for lv in LEVELS:
            _, entry = levels.build(lv)
            with self.subTest(level=lv.n):
                lines = entry["WorkingText"]
                self.assertEqual(len(lines), lv.max_n + 1)
                for n, line in lv.lines.items():
                    self.assertEqual(lines[n], line)
                self.assertTrue(all(lines), "a counter value between two lines keeps the earlier one")
                self.assertGreaterEqual(entry["Timer"], 150.0)
                self.assertLessEqual(entry["Timer"], 330.0)
                self.assertEqual(entry["Timer"] % 10.0, 0.0)
                self.assertEqual(len(entry["WorkingPoints"]), len(lv.wps))

    def test_angles_wrap_into_the_half_open_range(self):
        for a, want in ((190.0, -170.0), (-180.0, 180.0), (540.0, 180.0), (0.0, 0.0), (-190.0, 170.0)):
            with self.subTest(angle=a):
                self.assertEqual(levels.wrap(a), want)


if __name__ == "__main__":
    unittest.main()
