#!/usr/bin/env python3
"""Checks that every generated content file is what its generator writes.

Each generator is a tools/gen_*.py that takes one argument, a folder to write
into in place of content/ (see tools/playscene/files.py). This runs every
one of them into a temporary folder and compares each file it writes with
the committed file under content/; a file that differs (a hand edit, or a
generator changed without running it again) or is not committed is named,
with its first differing line. Exit status 0 when all match, 1 otherwise.

    python3 tools/check_generated.py"""

import glob
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
CONTENT = os.path.join(ROOT, "content")


def generators():
    return sorted(glob.glob(os.path.join(HERE, "gen_*.py")))


def first_difference(a, b):
    """The 1-based line where two texts first differ, with both lines."""
    la, lb = a.splitlines(), b.splitlines()
    for n, (x, y) in enumerate(zip(la, lb), 1):
        if x != y:
            return n, x, y
    n = min(len(la), len(lb)) + 1
    return n, la[n - 1] if n <= len(la) else "(end of file)", lb[n - 1] if n <= len(lb) else "(end of file)"


def check(generator, out):
    """The faults of one generator's output, as lines."""
    name = os.path.relpath(generator, ROOT)
    run = subprocess.run([sys.executable, generator, out], capture_output=True, text=True, cwd=ROOT)
    if run.returncode != 0:
        return [f"{name}: failed (exit status {run.returncode}): {run.stderr.strip() or run.stdout.strip()}"]
    written = sorted(os.path.join(d, f) for d, _, fs in os.walk(out) for f in fs)
    if not written:
        return [f"{name}: wrote nothing below {out} (a generator takes the folder to write into as its argument)"]
    faults = []
    for path in written:
        rel = os.path.relpath(path, out)
        if rel.startswith("@root" + os.sep):  # a generated source file, by its place in the repository
            rel = rel[len("@root") + 1:]
            committed, shown = os.path.join(ROOT, rel), rel
        else:
            committed, shown = os.path.join(CONTENT, rel), os.path.join("content", rel)
        if not os.path.exists(committed):
            faults.append(f"{shown}: written by {name} but not committed")
            continue
        with open(path, encoding="utf-8") as f:
            fresh = f.read()
        with open(committed, encoding="utf-8") as f:
            kept = f.read()
        if fresh != kept:
            line, theirs, ours = first_difference(kept, fresh)
            faults.append(f"{shown}: differs from what {name} writes, first at line {line}:\n"
                          f"    committed: {theirs.strip()[:160]}\n"
                          f"    generated: {ours.strip()[:160]}\n"
                          f"  edit the generator, not the file; run python3 {name} and commit its output")
    return faults


def main():
    gens = generators()
    if not gens:
        print("no generators (tools/gen_*.py) found", file=sys.stderr)
        return 1
    faults, files = [], 0
    with tempfile.TemporaryDirectory(prefix="hr-generated-") as tmp:
        for gen in gens:
            out = os.path.join(tmp, os.path.splitext(os.path.basename(gen))[0])
            faults += check(gen, out)
            files += sum(len(fs) for _, _, fs in os.walk(out))
    for fault in faults:
        print(fault, file=sys.stderr)
    if faults:
        return 1
    print(f"{files} generated files by {len(gens)} generators match the committed content")
    return 0


if __name__ == "__main__":
    sys.exit(main())
