"""The trigger zones' rules (tools/playscene/zones.py): the tags the game
looks them up by, and sizes that suit who enters them."""
import unittest

import _paths  # noqa: F401
from playscene import vehicles, zones


def trigger(template):
    boxes = [c["fields"] for c in template["components"] if c["type"] == "BoxCollider"]
    return next(b for b in boxes if b.get("isTrigger"))


class ZoneTest(unittest.TestCase):
    def test_tags_are_the_ones_the_rescue_code_finds(self):
        want = {"WorkingZone": "WorkingCollider", "AccidentZone": "PickCollider", "HospitalZone": "DropCollider",
                "VlcZone": "VlcCollider", "CheckPoint": "CheckPoint"}
        self.assertEqual({name: build()["tag"] for name, build in zones.TEMPLATES.items()}, want)

    def test_robot_zones_fit_the_robot_and_vehicle_zones_hold_the_ambulance(self):
        ambulance = next(c["fields"] for c in vehicles.ambulance(0, {})["components"] if c["type"] == "BoxCollider")
        width, _, length = ambulance["size"]
        for name in ("WorkingZone", "VlcZone"):
            with self.subTest(zone=name):
                x, _, z = trigger(zones.TEMPLATES[name]())["size"]
                self.assertLessEqual(max(x, z), 1.5, "the robot is on the spot when it fires")
        for name in ("AccidentZone", "HospitalZone"):
            with self.subTest(zone=name):
                x, _, z = trigger(zones.TEMPLATES[name]())["size"]
                self.assertGreater(min(x, z), max(width, length), "the whole ambulance fits inside")

    def test_every_zone_has_its_marker_as_child_0(self):
        for name, build in zones.TEMPLATES.items():
            with self.subTest(zone=name):
                self.assertIn(build()["children"][0]["name"], ("Marker", "Gate"))


if __name__ == "__main__":
    unittest.main()
