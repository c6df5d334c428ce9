#!/usr/bin/env python3
"""Turns content files written as JSON with // comments into plain JSON, the
comments kept as notes (see tools/playscene/files.py):

- the comment block at the top of a file becomes the file's "note";
- in scene and template files, a comment standing before a scene object (an
  entry of "objects" or "children") becomes that object's "note";
- every other comment goes into the file's note as "WHERE: TEXT" (a comment
  after an entry on its line, `layers[8]: ...`) or "before WHERE: TEXT" (one
  on a line of its own, `before Blast: ...`); a comment
  that only numbers its list entry is dropped, and so are the marker lines
  (">>> ...", "<<< ...") that generators once wrote around their blocks.

    python3 tools/plain_json.py            every .json file below content/
    python3 tools/plain_json.py FILE ...   just these

Files without comments are left as they are; in a converted file only the
comments' lines change (the notes go in as first members), so merges stay
small. Safe to run again: plain files are skipped."""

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
        self.notes = []     # (path, text, after the value on its line) in file order
        self.last = None    # path of the value finished last
        self.last_line = -1  # the line it ended on
        self.spans = []     # (start, end) of every comment
        self.opens = {}     # path -> where its bracket opens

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
                self.spans.append((self.i, end))
                self.comment(t[self.i + 2:end])
                self.i = end
            elif t.startswith("/*", self.i):
                end = t.find("*/", self.i)
                if end < 0:
                    self.fail("a /* comment is not closed")
                self.spans.append((self.i, end + 2))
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
                self.notes.append((self.last, text, True))
        else:
            self.pending.append(text)

    def flush(self, path):
        """The comment lines waiting for a value, as one text."""
        if self.pending:
            self.notes.append((path, " ".join(self.pending), False))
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
        self.opens[path] = self.i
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


def gather(parser, data, scene_file):
    """The file's own note (a list of texts) and the notes of its scene
    objects (path -> text)."""
    top, nested = [], {}
    for path, note, trailing in parser.notes:
        scene_object = (scene_file and len(path) >= 2 and isinstance(path[-1], int)
                        and path[-2] in ("objects", "children") and isinstance(get(data, path), dict))
        if not path:
            top.append(note)
        elif scene_object:
            nested[path] = (nested[path] + " " + note) if path in nested else note
        else:
            top.append(f"{where(path)}: {note}" if trailing else f"before {where(path)}: {note}")
    return top, nested


def with_notes(data, top, nested):
    """`data` with the notes put in, each first in its object."""
    def put(obj, note):
        new = {NOTE: note}
        new.update(obj)
        obj.clear()
        obj.update(new)
    for path, note in nested.items():
        put(get(data, path), note)
    put(data, top[0] if len(top) == 1 else top)
    return data


def next_line_indent(text, at):
    """The indentation of the first line after `at` that holds more than a comment."""
    for line in text[at:].split("\n")[1:]:
        stripped = line.strip()
        if stripped and not stripped.startswith(("//", "/*")):
            return line[:len(line) - len(line.lstrip())]
    return "  "


def member_insert(text, at, rendered):
    """What to insert after the bracket at `at` for a first member "note"."""
    rest = text[at + 1:]
    following = rest.lstrip(" \t")
    if following.startswith("}"):
        return f'"{NOTE}": {rendered}'
    if following.startswith(("\n", "\r", "//")):
        return f'\n{next_line_indent(text, at)}"{NOTE}": {rendered},'
    return f'"{NOTE}": {rendered}, '


def rewritten(text, parser, top, nested):
    """`text` with its comments taken out and the notes put in, the rest of
    its layout as it was."""
    edits = []  # (position, characters removed, text inserted)
    for start, end in parser.spans:
        line_start = text.rfind("\n", 0, start) + 1
        if not text[line_start:start].strip():
            stop = end + 1 if text.startswith("\n", end) else end
            edits.append((line_start, stop - line_start, ""))
        else:
            before = len(text[line_start:start]) - len(text[line_start:start].rstrip())
            edits.append((start - before, end - start + before, ""))
    if top:
        at = parser.opens[()]
        indent = next_line_indent(text, at)
        if len(top) == 1:
            rendered = json.dumps(top[0], ensure_ascii=False)
        else:
            rendered = ("[\n" + ",\n".join(indent * 2 + json.dumps(t, ensure_ascii=False) for t in top) +
                        "\n" + indent + "]")
        edits.append((at + 1, 0, member_insert(text, at, rendered)))
    for path, note in nested.items():
        at = parser.opens[path]
        edits.append((at + 1, 0, member_insert(text, at, json.dumps(note, ensure_ascii=False))))
    out = text
    for pos, removed, inserted in sorted(edits, key=lambda e: e[0], reverse=True):
        out = out[:pos] + inserted + out[pos + removed:]
    return out


def convert(text, label, scene_file):
    """The plain JSON of `text`, or None when it has no comments: the
    comments taken out and kept as notes, the rest of the layout kept; in the
    generators' layout when a note is already there to merge with."""
    parser = Parser(text, label)
    data = parser.parse()
    if not parser.spans:
        return None
    if not isinstance(data, dict):
        sys.exit(f"{label}: the top is not an object, so it has no place for a note")
    top, nested = gather(parser, data, scene_file)
    has_notes = NOTE in data or any(NOTE in get(data, p) for p in nested)
    if not has_notes:
        out = rewritten(text, parser, top, nested)
        want = json.loads(json.dumps(data))
        for path, note in nested.items():
            get(want, path)[NOTE] = note
        if top:
            want[NOTE] = top[0] if len(top) == 1 else top
        if json.loads(out) == want:
            return out
    # Merge with the notes already there, in the generators' layout.
    old = data.pop(NOTE, None)
    top = ([old] if isinstance(old, str) else list(old or [])) + top
    for path in list(nested):
        obj = get(data, path)
        prior = obj.pop(NOTE, None)
        if prior:
            nested[path] = " ".join(([prior] if isinstance(prior, str) else list(prior)) + [nested[path]])
    if not top:
        top = [f"converted from {label} by tools/plain_json.py"]
    return dumps(with_notes(data, top, nested)) + "\n"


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
