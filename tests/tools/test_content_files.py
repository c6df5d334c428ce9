"""Content files as the tools write and read them: plain JSON with a note
(tools/playscene/files.py), the conversion of commented files
(tools/plain_json.py), and every shipped file being plain JSON."""
import json
import os
import tempfile
import unittest

import _paths  # noqa: F401
import plain_json
from playscene import files


class WriteAndReadTest(unittest.TestCase):
    def tearDown(self):
        files.output_from_args([])

    def test_a_written_file_is_plain_json_with_its_note_first_in_the_output_folder(self):
        with tempfile.TemporaryDirectory() as out:
            files.output_from_args([out])
            target = os.path.join(files.CONTENT, "templates", "Probe.json")
            files.write_json(files.CONTENT, target, {"name": "Probe", "note": "old"}, "Written by a test:\nline two.")
            with open(os.path.join(out, "templates", "Probe.json")) as f:
                text = f.read()
            self.assertEqual(list(json.loads(text).items()),
                             [("note", "Written by a test: line two."), ("name", "Probe")])
            self.assertFalse(os.path.exists(target), "nothing is written into content/ itself")
            # A generated source file of the repository goes apart, by its place.
            self.assertEqual(files.output_path(os.path.join(files.ROOT, "game", "Spot.h")),
                             os.path.join(out, files.SOURCE_PREFIX, "game", "Spot.h"))
            with self.assertRaises(ValueError):
                files.output_path(os.path.join(files.ROOT, "..", "elsewhere.json"))

    def test_reading_a_file_with_comments_names_the_file(self):
        with tempfile.NamedTemporaryFile("w", suffix=".json", delete=False) as f:
            f.write('// a comment\n{"a": 1}\n')
        try:
            with self.assertRaises(SystemExit) as caught:
                files.read_json(f.name)
            self.assertIn("not plain JSON", str(caught.exception))
        finally:
            os.unlink(f.name)

    def test_every_shipped_content_file_is_plain_json(self):
        for path in plain_json.files_below(files.CONTENT):
            with self.subTest(file=os.path.relpath(path, files.CONTENT)), open(path) as f:
                json.load(f)


class ConversionTest(unittest.TestCase):
    SCENE = """// The title scene,
// two lines.
{
  "objects": [
    // The ad manager.
    {"template": "AdmobAdsManager"},
    {"name": "Canvas", "children": [
      {"name": "Button"}  // the only button
    ]}
  ]
}
"""

    def test_a_scene_keeps_every_comment_as_a_note_and_its_layout(self):
        text = plain_json.convert(self.SCENE, "s.json", scene_file=True)
        self.assertIn('\n    {"note": "The ad manager.", "template": "AdmobAdsManager"},\n', text)
        self.assertIn('\n    {"name": "Canvas", "children": [\n', text, "lines without comments stay as written")
        self.assertNotIn("//", text)
        out = json.loads(text)
        self.assertEqual(out["objects"][0], {"note": "The ad manager.", "template": "AdmobAdsManager"})
        self.assertEqual(out["objects"][1]["children"][0], {"note": "the only button", "name": "Button"})
        self.assertEqual(out["note"], "The title scene, two lines.")

    def test_other_files_gather_their_comments_at_the_top(self):
        text = ('// Layers.\n{\n  "layers": [\n    "Default",  //  0\n    "Roads"     //  1  streets\n  ],\n'
                '  // --- sounds ---\n  "Beep": {"type": "click"}\n  // >>> level music\n}\n')
        out = json.loads(plain_json.convert(text, "l.json", scene_file=False))
        self.assertEqual(out["note"], ["Layers.", "layers[1]: streets", "before Beep: sounds"])
        self.assertEqual(out["layers"], ["Default", "Roads"])
        self.assertEqual(out["Beep"], {"type": "click"})

    def test_a_new_comment_joins_the_note_already_there(self):
        text = '{\n  "note": "Old words.",\n  // New words.\n  "a": 1\n}\n'
        self.assertEqual(json.loads(plain_json.convert(text, "n.json", scene_file=False)),
                         {"note": ["Old words.", "before a: New words."], "a": 1})

    def test_plain_files_are_left_alone_and_broken_ones_name_the_line(self):
        self.assertIsNone(plain_json.convert('{"a": [1, 2]}', "p.json", scene_file=False))
        with self.assertRaises(SystemExit) as caught:
            plain_json.convert('{\n  "a": 1,\n}', "b.json", scene_file=False)
        self.assertIn("b.json: line 3", str(caught.exception))


if __name__ == "__main__":
    unittest.main()
