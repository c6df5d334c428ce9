"""Reading and writing content files: JSON with // comments, laid out for
reading (short things on one line)."""

import json
import os


def read_json(path):
    """A content file: JSON with // comments."""
    with open(path) as f:
        text = f.read()
    out, i, in_string = [], 0, False
    while i < len(text):
        c = text[i]
        if in_string:
            out.append(c)
            if c == "\\":
                out.append(text[i + 1])
                i += 1
            elif c == '"':
                in_string = False
        elif c == '"':
            in_string = True
            out.append(c)
        elif text.startswith("//", i):
            while i < len(text) and text[i] != "\n":
                i += 1
            continue
        else:
            out.append(c)
        i += 1
    return json.loads("".join(out))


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


def write_json(content, path, data, header):
    """Writes a content file under the folder `content`, a // header first."""
    with open(path, "w") as f:
        for line in header.strip().splitlines():
            f.write("// " + line + "\n")
        f.write(dumps(data))
        f.write("\n")
    print("wrote", os.path.relpath(path, os.path.dirname(content)))
