"""Reading and writing content files: plain JSON (Python's json reads it as
the engine does), laid out for reading (short things on one line), with the
words for a reader in a "note" field at the top.

Every generator (tools/gen_*.py) takes one optional argument, the folder to
write into in place of content/ (`gen_x.py OUT`: the files land in OUT with
their paths below content/); it still reads its inputs from content/. The
check of the committed output (tools/check_generated.py) runs them so."""

import json
import os
import sys

CONTENT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content"))
ROOT = os.path.dirname(CONTENT)

_output = None  # the folder written in place of content/, or None
# Where generated files outside content/ go inside the output folder.
SOURCE_PREFIX = "@root"


def output_from_args(argv=None):
    """Reads the generator's optional output folder from the command line."""
    global _output
    args = sys.argv[1:] if argv is None else argv
    if len(args) > 1 or (args and args[0].startswith("-")):
        sys.exit(f"usage: {os.path.basename(sys.argv[0])} [OUTPUT_FOLDER]  (default: content/)")
    _output = os.path.abspath(args[0]) if args else None


def output_path(path):
    """Where a file meant for `path` (below content/) is written; its folder
    is made when missing."""
    path = os.path.normpath(os.path.abspath(path))
    if _output is not None:
        rel = os.path.relpath(path, CONTENT)
        if rel.startswith(".."):
            # A generated source file (e.g. game/rescue/City1Spot.h): kept
            # apart under "@root/", by its place in the repository.
            rel = os.path.relpath(path, ROOT)
            if rel.startswith(".."):
                raise ValueError(f"{path} is not below {ROOT}")
            rel = os.path.join(SOURCE_PREFIX, rel)
        path = os.path.join(_output, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    return path


def read_json(path):
    """A content file (plain JSON)."""
    with open(path) as f:
        try:
            return json.load(f)
        except json.JSONDecodeError as e:
            sys.exit(f"{os.path.relpath(path, os.path.dirname(CONTENT))}: not plain JSON: {e} "
                     "(python3 tools/plain_json.py turns // comments into notes)")


def dumps(value, indent=0, width=118):
    """JSON laid out for reading: anything short enough on one line, objects
    and long lists one entry a line."""
    flat = json.dumps(value, ensure_ascii=False)
    nested = isinstance(value, dict) and "children" in value
    if len(flat) + indent <= width and not nested:
        return flat
    pad = " " * (indent + 1)
    if isinstance(value, dict):
        items = [pad + json.dumps(k, ensure_ascii=False) + ": " + dumps(v, indent + 1, width) for k, v in value.items()]
        return "{\n" + ",\n".join(items) + "\n" + " " * indent + "}"
    if isinstance(value, list):
        items = [pad + dumps(v, indent + 1, width) for v in value]
        return "[\n" + ",\n".join(items) + "\n" + " " * indent + "]"
    return flat


def with_note(data, header):
    """`data` (an object) with `header` as its "note", first."""
    note = " ".join(line.strip() for line in header.strip().splitlines())
    return {"note": note, **{k: v for k, v in data.items() if k != "note"}}


def write_text(path, text):
    """Writes a content file meant for `path` (see output_path)."""
    out = output_path(path)
    with open(out, "w") as f:
        f.write(text)
    shown = os.path.relpath(path, os.path.dirname(CONTENT)) if _output is None else out
    print("wrote", shown)


def write_json(content, path, data, header):
    """Writes a content file under the folder `content`, `header` as its note."""
    del content  # where the file goes follows from `path` (and the output folder)
    write_text(path, dumps(with_note(data, header)) + "\n")
