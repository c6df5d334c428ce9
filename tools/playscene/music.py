"""The level music: 20 short synthesized loops, "MusicLevel01" ..
"MusicLevel20" (one per LevelCount + 1), written into content/audio/clips.json
after the hand-written clips. City levels get bright major-key tunes, jungle
levels slower minor ones with a drum-like low pulse. Each loop is four bars
of a chord progression with a melody drawn from the chords (seeded, so the
file comes out the same every run)."""

import json
import random

from .files import read_json, write_text

MUSIC_PREFIX = "MusicLevel"

NOTES = ["C", "C#", "D", "Eb", "E", "F", "F#", "G", "Ab", "A", "Bb", "B"]
MAJOR = [0, 2, 4, 5, 7, 9, 11]
MINOR = [0, 2, 3, 5, 7, 8, 10]
# Progressions as scale degrees (0-based), one chord a bar.
MAJOR_PROGRESSIONS = [[0, 4, 5, 3], [0, 5, 3, 4], [5, 3, 0, 4], [0, 3, 4, 0], [0, 3, 5, 4]]
MINOR_PROGRESSIONS = [[0, 5, 2, 6], [0, 3, 4, 0], [0, 6, 5, 6], [0, 5, 3, 4]]


def note(pc, octave):
    octave += pc // 12
    return f"{NOTES[pc % 12]}{octave}"


def loop(n, city):
    rng = random.Random(1000 + n)
    key = rng.choice([0, 2, 5, 7, 9, 10] if city else [2, 4, 7, 9, 11])
    scale = MAJOR if city else MINOR
    prog = rng.choice(MAJOR_PROGRESSIONS if city else MINOR_PROGRESSIONS)
    tempo = rng.randint(112, 138) if city else rng.randint(88, 108)
    melody, bass, pad = [], [], []
    for degree in prog:
        chord = [(key + scale[(degree + k) % 7] + (12 if degree + k >= 7 else 0)) for k in (0, 2, 4)]
        # Melody: eight steps a bar, mostly chord tones, some rests and holds.
        step = 0
        while step < 8:
            r = rng.random()
            if r < 0.12 and step not in (0, 4):
                melody.append("-")
                step += 1
                continue
            pc = rng.choice(chord) if r < 0.75 else key + rng.choice(scale)
            hold = 2 if (rng.random() < 0.25 and step % 2 == 0 and step < 7) else 1
            melody.append(note(pc, 5) + (f":{hold}" if hold > 1 else ""))
            step += hold
        if city:
            bass += [note(chord[0], 3), note(chord[0], 3), note(chord[2], 2), note(chord[0], 3)] * 2
            pad.append(note(chord[1], 4) + ":8")
        else:
            bass += [note(chord[0], 2) + ":2", "-", note(chord[0], 2), note(chord[2], 2) + ":2", "-",
                     note(chord[0], 2)]
            pad.append(note(chord[0], 4) + ":8")
    lead = {"wave": "square" if city else "triangle", "volume": 0.38 if city else 0.65, "notes": " ".join(melody)}
    low = {"wave": "triangle" if city else "sine", "volume": 0.9, "notes": " ".join(bass)}
    soft = {"wave": "sine", "volume": 0.35, "notes": " ".join(pad)}
    return {"type": "music", "tempo": tempo, "step": 0.5, "repeat": 2, "volume": 0.42,
            "voices": [lead, low, soft]}


def clip_name(level_count):
    return f"{MUSIC_PREFIX}{level_count + 1:02d}"


def block():
    """The loops, one a line, the last without a comma (it ends the file's
    object)."""
    return ",\n".join(f'  "{clip_name(n)}": {json.dumps(loop(n, n < 10))}' for n in range(20))


def write(clips_path):
    """Puts the 20 loops at the end of clips.json (read from content/,
    written where the generator writes), after a blank line: the old loops'
    lines are replaced, the hand-written clips keep their layout."""
    read_json(clips_path)  # plain JSON, or a clear message
    with open(clips_path) as f:
        lines = f.read().rstrip().split("\n")
    kept = [line for line in lines if not line.lstrip().startswith(f'"{MUSIC_PREFIX}')]
    if not kept or kept[-1].strip() != "}":
        raise SystemExit(f"{clips_path}: expected the file to end with its closing brace")
    body = "\n".join(kept[:-1]).rstrip()
    if not body.endswith(","):
        body += ","
    text = body + "\n\n" + block() + "\n}\n"
    json.loads(text)
    write_text(clips_path, text)
