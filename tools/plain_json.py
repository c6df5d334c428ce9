#!/usr/bin/env python3
"""Turns content files written as JSON with // comments into plain JSON, the
comments kept as notes (see tools/playscene/files.py):

- the comment block at the top of a file becomes the file's "note";
- in scene and template files, a comment standing before a scene object (an
  entry of "objects" or "children") becomes that object's "note";
- every other comment goes into the file's note as "WHERE: TEXT", WHERE
  being the entry it stood before or after (`layers[8]`, `Blast`); a comment
  that only numbers its list entry is dropped, and so are the marker lines
  (">>> ...", "<<< ...") that generators once wrote around their blocks.

    python3 tools/plain_json.py            every .json file below content/
    python3 tools/plain_json.py FILE ...   just these

Files without comments are left as they are; a converted file is written in
the generators' layout. Safe to run again: plain files are skipped."""

import json
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from playscene.files import CONTENT, dumps  # noqa: E402

NOTE = "note"


class Parser:
    """JSON with // and /* */ comments. Values come back as Python values;
    each comment is filed under the path of the value it belongs to: a
    comment alone on its line belongs to the value after it, one after a
    value on the same line to that value, one before a closing bracket to the
    list or object it closes."""

    def __init__(self, text, label):
        self.text, self.label, self.i = text, label, 0
        self.pending = []   # comments waiting for the next value
        self.notes = []     # (path, text) in file order
        self.last = None    # path of the value finished last
        self.last_line = -1  # the line it ended on

    def fail(self, what):
        line = self.text.count("\n", 0, self.i) + 1
        sys.exit(f"{self.label}: line {line}: {what}")

    def line(self):
        return self.text.count("\n", 0, self.i)

    def skip(self):
        """Skips white space and comments, filing the comments."""
        t = self.text
        while self.i < len(t):
            c = t[self.i]
            if c in " \t\r\n":
                self.i += 1
            elif t.startswith("//", self.i):
                end = t.find("\n", self.i)
                end = len(t) if end < 0 else end
                self.comment(t[self.i + 2:end])
                self.i = end
            elif t.startswith("/*", self.i):
                end = t.find("*/", self.i)
                if end < 0:
                    self.fail("a /* comment is not closed")
                self.comment(t[self.i + 2:end])
                self.i = end + 2
            else:
                break

    def comment(self, text):
        text = re.sub(r"\s+", " ", text).strip()
        text = re.sub(r"^-+\s*|\s*-+$", "", text).strip()
        if not text or text.startswith((">>>", "<<<")):
            return
        if self.last is not None and self.line() == self.last_line:
            index = self.last[-1] if self.last else None
            if isinstance(index, int):  # a comment that numbers its entry
                text = re.sub(rf"^{index}\b\s*", "", text)
            if text:
                self.notes.append((self.last, text))
        else:
            self.pending.append(text)

    def flush(self, path):
        """The comment lines waiting for a value, as one text."""
        if self.pending:
            self.notes.append((path, " ".join(self.pending)))
        self.pending = []

    def value(self, path):
        self.skip()
        self.flush(path)
        t = self.text
        if self.i >= len(t):
            self.fail("the file ends where a value was expected")
        c = t[self.i]
        if c == "{":
            v = self.container(path, "}", True)
        elif c == "[":
            v = self.container(path, "]", False)
        else:
            try:
                v, end = json.JSONDecoder().raw_decode(t, self.i)
            except json.JSONDecodeError as e:
                self.fail(f"not JSON: {e.msg}")
            self.i = end
        self.last, self.last_line = path, self.line()
        return v

    def container(self, path, close, is_object):
        self.i += 1
        out = {} if is_object else []
        while True:
            self.skip()
            if self.text.startswith(close, self.i):
                self.flush(path)  # comments before the closing bracket
                self.i += 1
                return out
            if out:
                if not self.text.startswith(",", self.i):
                    self.fail(f"expected ',' or '{close}'")
                self.i += 1
                self.skip()
                if self.text.startswith(close, self.i):
                    self.fail("a ',' before the closing bracket")
            if is_object:
                pending, self.pending = self.pending, []
                key, self.i = json.JSONDecoder().raw_decode(self.text, self.i)
                self.skip()
                if not self.text.startswith(":", self.i):
                    self.fail("expected ':'")
                self.i += 1
                self.pending = pending + self.pending
                out[key] = self.value(path + (key,))
            else:
                out.append(self.value(path + (len(out),)))

    def parse(self):
        v = self.value(())
        self.skip()
        self.flush(())
        if self.i != len(self.text):
            self.fail("more after the end of the value")
        return v


def where(path):
    out = ""
    for p in path:
        out += f"[{p}]" if isinstance(p, int) else (("." if out else "") + p)
    return out


def is_scene_file(path):
    rel = os.path.relpath(path, CONTENT).replace(os.sep, "/")
    return rel.startswith("templates/") or (rel.startswith("scenes/") and not rel.endswith("build.json"))


def get(value, path):
    for p in path:
        value = value[p]
    return value


def convert(text, label, scene_file):
    """The plain JSON of `text`, or None when it has no comments."""
    parser = Parser(text, label)
    data = parser.parse()
    if not parser.notes:
        return None
    if not isinstance(data, dict):
        sys.exit(f"{label}: the top is not an object, so it has no place for a note")
    top, nested = [], {}
    for path, note in parser.notes:
        scene_object = (scene_file and len(path) >= 2 and isinstance(path[-1], int)
                        and path[-2] in ("objects", "children") and isinstance(get(data, path), dict))
        if not path:
            top.append(note)
        elif scene_object:
            nested.setdefault(path, []).append(note)
        else:
            top.append(f"{where(path)}: {note}")
    for path, notes in nested.items():
        obj = get(data, path)
        old = obj.pop(NOTE, None)
        texts = ([old] if isinstance(old, str) else list(old or [])) + notes
        joined = " ".join(texts)
        new = {NOTE: joined}
        new.update(obj)
        obj.clear()
        obj.update(new)
    old = data.pop(NOTE, None)
    top = ([old] if isinstance(old, str) else list(old or [])) + top
    note = top[0] if len(top) == 1 else top
    return dumps({NOTE: note, **data}) + "\n"


def files_below(folder):
    for root, dirs, names in os.walk(folder):
        dirs.sort()
        for name in sorted(names):
            if name.endswith(".json"):
                yield os.path.join(root, name)


def main(argv):
    paths = argv[1:] or list(files_below(CONTENT))
    for path in paths:
        with open(path) as f:
            text = f.read()
        label = os.path.relpath(path, os.path.dirname(CONTENT))
        out = convert(text, label, is_scene_file(os.path.abspath(path)))
        if out is None:
            continue
        json.loads(out)  # plain JSON now
        with open(path, "w") as f:
            f.write(out)
        print("plain JSON:", label)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
