"""The ten ramp courses of Mega Ramp mode (resources Level0 .. Level9, which
the stunt level controller loads by name), and the places they share.

Every course starts on the same start deck, high above the sea, at
ORIGIN: the robot's start (roboPos 0) behind three car places (x -6, 0, +6
at z 0; see CAR_PLACES), the lane leaving the deck along +Z. A course is
laid out by a small turtle (Track) that puts deck pieces one after another:
straight roads, slopes, take-off ramps and gaps with landing ramps, banked
turns, a descending banked corkscrew, narrow beams and low causeways over
the water. Each piece gets side rails where the course is forgiving, a
failure zone (StuntFailCheck) below it where it is high, and route points
for the autoplay (Route/NN@SPEED: the point and the speed in m/s that a
careful driver keeps there). Jumps carry a "HeroStunt" zone over their gap,
and "RespawnPosition" zones mark the places a car is put back to. The sea
has a "Water" zone (the cars' FailCheck) over a solid seabed.

Difficulty grows from level 0 to 9: longer gaps, narrower decks, fewer
rails, tighter and banked turns, beams and the corkscrew.
"""

import math

from .parts import DEFAULT, EFFECTS, WATER, ZONES, comp, group, obj, r3, trigger_box

# Where the courses stand in the world: away from the city and the jungle.
ORIGIN = (1500.0, 0.0, 0.0)
DECK_Y = 40.0          # the start deck's height above the sea
THICK = 1.0            # deck pieces' thickness
START_FRONT = 9.0      # the lane leaves the start deck here (course z)
# Failure zones hang at one height under every piece higher than FAIL_ABOVE,
# so that a car falling off the course meets one long before the sea, and
# the low causeways (and the lower turns of a corkscrew) never touch them.
FAIL_Y, FAIL_ABOVE = 6.0, 12.0
FAIL_CELL, FAIL_MARGIN = 10.0, 8.0  # metres: the zones' ground cells, and how far past a deck's edge they reach
SEA_ROAD_Y = 2.5       # the causeways' height over the sea
ROBOT_START = (0.0, DECK_Y, -15.0)
# carPos 0..9 by level, 10: the second car on pick-a-car levels. Levels 1,
# 4 and 8 need three different places among their own, 10 and the third
# car's (1 and 4).
CAR_PLACES = [(0.0 if i != 4 else 6.0, DECK_Y + 0.05, 0.0) for i in range(10)] + [(-6.0, DECK_Y + 0.05, 0.0)]
TIME_LIMITS = [150, 150, 160, 170, 170, 180, 190, 200, 210, 220]

PALETTES = [
    # deck, stripe, rail
    ("#f1faee", "#e63946", "#457b9d"),
    ("#ffd166", "#ef476f", "#073b4c"),
    ("#8ecae6", "#fb8500", "#023047"),
    ("#e9c46a", "#2a9d8f", "#264653"),
    ("#caffbf", "#ff595e", "#1982c4"),
    ("#ffadad", "#6a4c93", "#ffca3a"),
    ("#bde0fe", "#ff006e", "#3a86ff"),
    ("#fefae0", "#bc6c25", "#283618"),
    ("#d8f3dc", "#d00000", "#1b4332"),
    ("#ffc8dd", "#03045e", "#ffb703"),
]


def world(p):
    return (ORIGIN[0] + p[0], ORIGIN[1] + p[1], ORIGIN[2] + p[2])


def _colour(c):
    return {"color": c}


def _box(name, pos, scale, colour, rot=None, collider=True, layer=DEFAULT, tag=None, components=()):
    comps = [comp("MeshFilter", mesh="box"), comp("MeshRenderer", material=colour if isinstance(colour, str)
                                                  else colour)]
    if collider:
        comps.append(comp("BoxCollider"))
    return obj(name, pos, rot, scale, comps + list(components), layer=layer, tag=tag)


def _up(pitch, yaw, roll=0.0):
    """The up axis of a piece turned by (pitch, yaw, roll) degrees."""
    p, y, r = (math.radians(a) for a in (pitch, yaw, roll))
    # roll about Z, then pitch about X, then yaw about Y
    ux, uy, uz = -math.sin(r), math.cos(r), 0.0
    uy, uz = uy * math.cos(p) - uz * math.sin(p), uy * math.sin(p) + uz * math.cos(p)
    ux, uz = ux * math.cos(y) + uz * math.sin(y), -ux * math.sin(y) + uz * math.cos(y)
    return ux, uy, uz


class Track:
    """The turtle: a point on the deck's centre line (x, y, z), a heading
    (yaw, degrees, 0 = +Z) and the deck's width; every piece starts where
    the last ended."""

    def __init__(self, index):
        self.index = index
        deck, stripe, rail = PALETTES[index]
        self.deck, self.stripe, self.rail = _colour(deck), _colour(stripe), _colour(rail)
        self.x, self.y, self.z, self.yaw = 0.0, DECK_Y, START_FRONT, 0.0
        self.pieces, self.rails, self.route, self.zones, self.decor = [], [], [], [], []
        self.high_cells, self.low_cells = set(), set()
        self.n = 0
        self.route.append((0.0, DECK_Y, 4.0, 12.0))
        # A wide apron without rails, where the cars from the side places join the lane.
        self._piece(12.0, 0.0, 16.0, False)
        self.point(16.0)

    # ----------------------------------------------------------- helpers
    def _name(self, kind):
        self.n += 1
        return f"{kind}{self.n:02d}"

    def _piece(self, length, dy, width, rails, roll=0.0, fail=True, stripe=True, extra=0.3, colour=None):
        """A straight piece of deck from the turtle's point, `length` along
        the ground and rising `dy`."""
        f = (math.sin(math.radians(self.yaw)), math.cos(math.radians(self.yaw)))
        slope_len = math.hypot(length, dy)
        pitch = -math.degrees(math.atan2(dy, length))
        mx, mz = self.x + f[0] * length / 2, self.z + f[1] * length / 2
        my = self.y + dy / 2
        ux, uy, uz = _up(pitch, self.yaw, roll)
        name = self._name("Deck")
        rot = (pitch, self.yaw, roll)
        centre = (mx - ux * THICK / 2, my - uy * THICK / 2, mz - uz * THICK / 2)
        self.pieces.append(_box(name, centre, (width, THICK, slope_len + extra), colour or self.deck, rot))
        if stripe:
            self.pieces.append(_box(name + "Line", (mx + ux * 0.01, my + uy * 0.01, mz + uz * 0.01),
                                    (0.35, 0.02, slope_len + extra), self.stripe, rot, collider=False))
        if rails:
            for side in (-1, 1):
                rx, rz = math.cos(math.radians(self.yaw)), -math.sin(math.radians(self.yaw))
                off = side * (width / 2 + 0.2)
                # along the piece's own right axis, which the bank tilts
                cx = mx + rx * off * math.cos(math.radians(roll)) + ux * 0.4
                cy = my + off * math.sin(math.radians(-roll)) * -1 + uy * 0.4
                cz = mz + rz * off * math.cos(math.radians(roll)) + uz * 0.4
                self.rails.append(_box(name + ("RailL" if side < 0 else "RailR"), (cx, cy, cz),
                                       (0.4, 0.8, slope_len + extra), self.rail, rot))
        self._cover(self.x, self.z, f, length, width, high=fail and min(self.y, self.y + dy) > FAIL_ABOVE)
        self.x, self.z = self.x + f[0] * length, self.z + f[1] * length
        self.y += dy
        self.width = width

    def _cover(self, x, z, f, length, width, high):
        """Marks the ground cells under a piece: high pieces get failure
        zones under them, low ones (near the sea) keep their cells clear."""
        margin = FAIL_MARGIN if high else 4.0
        cells = self.high_cells if high else self.low_cells
        steps = max(1, int(length / 2.0))
        r = (f[1], -f[0])
        for k in range(steps + 1):
            cx, cz = x + f[0] * length * k / steps, z + f[1] * length * k / steps
            side = width / 2 + margin
            for j in range(-4, 5):
                px, pz = cx + r[0] * side * j / 4, cz + r[1] * side * j / 4
                cells.add((math.floor(px / FAIL_CELL), math.floor(pz / FAIL_CELL)))

    def fail_zones(self):
        """Failure zones in one layer of ground cells, merged along x into
        strips that never overlap (overlapping zones would be tested
        against one another on every physics step)."""
        cells = sorted(self.high_cells - self.low_cells, key=lambda c: (c[1], c[0]))
        strips, out = [], []
        for cx, cz in cells:
            if strips and strips[-1][1] == cz and strips[-1][2] == cx - 1:
                strips[-1][2] = cx
            else:
                strips.append([cx, cz, cx])
        for i, (x0, cz, x1) in enumerate(strips):
            sx = (x1 - x0 + 1) * FAIL_CELL - 0.1
            out.append(obj(f"Fail{i:02d}", ((x0 + x1 + 1) / 2 * FAIL_CELL, FAIL_Y, (cz + 0.5) * FAIL_CELL),
                           layer=ZONES, components=[trigger_box((sx, 4, FAIL_CELL - 0.1), (0, 0, 0)),
                                                    comp("StuntFailCheck")]))
        return out

    def point(self, speed):
        self.route.append((round(self.x, 3), round(self.y, 3), round(self.z, 3), speed))

    # ------------------------------------------------------------ pieces
    def road(self, length, speed, width=9.0, rails=True, dy=0.0):
        steps = max(1, int(round(length / 20.0)))
        for _ in range(steps):
            self._piece(length / steps, dy / steps, width, rails)
            self.point(speed)
        return self

    def slope(self, length, dy, speed, width=9.0, rails=True):
        self._piece(length, dy, width, rails)
        self.point(speed)
        return self

    def jump(self, ramp, rise, gap, drop, speed, width=9.0, rails=True, hero=False, land=24.0):
        """A take-off ramp rising `rise` over `ramp` metres, a gap of `gap`
        metres, and a landing ramp starting `drop` below the lip that runs
        down another 1.5 m, then flat deck."""
        # The take-off ramp and the landing ramp in the course's bold colours,
        # so that a jump reads from far off.
        self._piece(ramp, rise, width, rails, colour=self.stripe, stripe=False)
        self.point(speed)
        lip_x, lip_y, lip_z = self.x, self.y, self.z
        f = (math.sin(math.radians(self.yaw)), math.cos(math.radians(self.yaw)))
        if hero:
            # In the air over the gap, touching neither ramp (zones that touch
            # the deck would be paired with it on every physics step).
            self.zones.append(obj(self._name("HeroJump"), (lip_x + f[0] * gap / 2, lip_y + 3.5, lip_z + f[1] * gap / 2),
                                  (0, self.yaw, 0), tag="HeroStunt", layer=ZONES,
                                  components=[trigger_box((width - 0.5, 6, gap - 1.0), (0, 0, 0))]))
        # the gap: nothing to stand on, the failure zones far below
        self._cover(lip_x, lip_z, f, gap, width, high=True)
        self.decor.append(_box(self._name("Lip"), (lip_x, lip_y + 0.05, lip_z), (width, 0.12, 0.6), "SignWhite",
                               (0, self.yaw, 0), collider=False))
        self.x, self.z = lip_x + f[0] * gap, lip_z + f[1] * gap
        self.y = lip_y - drop
        self._piece(14.0, -2.5, width + 2, rails, colour=self.rail, stripe=False)
        self.point(speed)
        self.road(land, speed, width + 1, rails)
        return self

    def turn(self, angle, radius, speed, width=10.0, rails=True, bank=0.0, dy=0.0):
        """An arc of `angle` degrees (positive: right) of `radius` metres,
        banked by `bank` degrees toward its inside, rising `dy` on the way."""
        steps = max(3, int(abs(angle) / 10))
        d_angle = angle / steps
        chord = 2 * radius * math.sin(math.radians(abs(d_angle)) / 2)
        roll = -bank if angle > 0 else bank
        for _ in range(steps):
            self.yaw += d_angle / 2
            self._piece(chord, dy / steps, width, rails, roll=roll, stripe=False,
                        extra=0.3 + width * math.tan(math.radians(abs(d_angle)) / 2))
            self.yaw += d_angle / 2
            self.point(speed)
        return self

    def corkscrew(self, radius, drop, speed, width=10.0, turns=1.0, right=True):
        """A banked spiral going down `drop` metres in `turns` full turns."""
        return self.turn(360.0 * turns * (1 if right else -1), radius, speed, width, rails=True, bank=14.0, dy=-drop)

    def beam(self, length, speed, width=3.2):
        self.road(length, speed, width, rails=False)
        return self

    def causeway(self, length, speed, width=7.0):
        """A low road just over the sea: falling off means the water. A
        slope of one in six leads down to it from wherever the course is."""
        drop = self.y - SEA_ROAD_Y
        if drop > 0.5:
            self._piece(drop * 6.0, -drop, width + 2, True)
            self.point(min(speed, 13.0))
        return self.road(length, speed, width, rails=False)

    def respawn(self):
        f = (math.sin(math.radians(self.yaw)), math.cos(math.radians(self.yaw)))
        self.zones.append(obj(self._name("Respawn"), (self.x - f[0] * 3, self.y + 0.6, self.z - f[1] * 3),
                              (0, self.yaw, 0), tag="RespawnPosition", layer=ZONES,
                              components=[trigger_box((self.width - 0.6, 4, 3), (0, 2.0, 0))]))
        return self

    def pylons(self, every=2):
        """Gates of two posts and a top bar across the deck, for speed."""
        f = (math.sin(math.radians(self.yaw)), math.cos(math.radians(self.yaw)))
        r = (f[1], -f[0])
        name = self._name("Arch")
        self.decor.append(group(name, [
            _box("PostL", (-6.5, 3.0, 0), (0.5, 6, 0.5), self.rail, collider=False),
            _box("PostR", (6.5, 3.0, 0), (0.5, 6, 0.5), self.rail, collider=False),
            _box("Top", (0, 6.2, 0), (13.5, 0.8, 0.5), self.stripe, collider=False),
        ], pos=(self.x - f[0] * 1 + r[0] * 0, self.y, self.z - f[1] * 1), rot=(0, self.yaw, 0)))
        return self

    def finish(self):
        """The finish deck: the goal zone is put here (endPointPos)."""
        self.road(30.0, 10.0, 12.0, True)
        f = (math.sin(math.radians(self.yaw)), math.cos(math.radians(self.yaw)))
        self.end = (self.x - f[0] * 15, self.y, self.z - f[1] * 15, self.yaw)
        # a wall at the very end
        self.pieces.append(_box("EndWall", (self.x + f[0] * 0.5, self.y + 1.5, self.z + f[1] * 0.5), (14, 3, 1),
                                self.rail, (0, self.yaw, 0)))
        return self


# ------------------------------------------------------------- the ten
# Rules the layouts keep: a jump has 35 m or more of run-up at its speed, a
# respawn place stands at the start of a run-up (or on a landing), and the
# course ends low over the sea.

def _level0(t):
    (t.road(20, 18).slope(40, -5, 22).jump(7, 2.0, 7, 2.0, 21, hero=True).respawn()
     .road(20, 18).turn(90, 30, 14, bank=6).respawn().road(40, 20).pylons().jump(7, 2.0, 8, 2.0, 21)
     .causeway(50, 16).finish())


def _level1(t):
    (t.road(20, 18).slope(40, -5, 22).jump(7, 2.1, 8, 2.0, 21, hero=True).respawn()
     .turn(-90, 28, 14, bank=8).respawn().road(40, 20).jump(7, 2.2, 9, 2.0, 21)
     .turn(90, 28, 14, bank=8).causeway(40, 15).finish())


def _level2(t):
    (t.road(20, 20).slope(40, -6, 24).jump(7, 2.2, 9, 2.0, 22, hero=True).respawn()
     .road(20, 18, width=8).turn(120, 26, 13, width=9, bank=10).respawn()
     .road(40, 21, width=8).jump(7, 2.2, 10, 2.0, 22, width=8).slope(30, -6, 14, width=8).respawn()
     .beam(30, 11, width=4.5).road(20, 14).causeway(50, 14, width=6).finish())


def _level3(t):
    (t.road(20, 20).slope(50, -8, 24).jump(7, 2.3, 10, 2.0, 23, hero=True).respawn()
     .turn(-90, 24, 13, width=9, bank=10).respawn().road(40, 21, width=8)
     .jump(7, 2.3, 10, 2.0, 22, width=8).turn(90, 24, 13, width=9, bank=10).respawn()
     .beam(35, 11, width=4.2).causeway(50, 14, width=6).finish())


def _level4(t):
    (t.road(20, 20, width=8).slope(40, -6, 24, width=8).jump(7, 2.3, 10, 2.0, 23, width=8, hero=True).respawn()
     .road(20, 14, width=8).corkscrew(20, 9, 11).respawn().road(40, 21, width=8)
     .jump(7, 2.4, 11, 2.0, 23, width=8).respawn().beam(30, 10, width=4.0)
     .causeway(30, 13, width=6).finish())


def _level5(t):
    (t.road(20, 20, width=8).slope(50, -8, 24, width=8).jump(7, 2.4, 11, 2.0, 23, width=8, hero=True).respawn()
     .turn(100, 22, 12, width=8, bank=12).respawn().road(40, 21, width=7, rails=False)
     .jump(7, 2.4, 11, 2.0, 23, width=7, rails=False).turn(-100, 22, 12, width=8, bank=12).respawn()
     .beam(40, 10, width=3.8).causeway(40, 13, width=5.5).finish())


def _level6(t):
    (t.road(20, 20, width=8).slope(40, -6, 24, width=8).jump(7, 2.5, 11, 2.0, 24, width=8, hero=True).respawn()
     .road(20, 14, width=8).corkscrew(18, 8, 10, width=9, right=False).respawn()
     .road(40, 21, width=7, rails=False).jump(7, 2.5, 12, 2.0, 23, width=7, rails=False).respawn()
     .turn(90, 20, 12, width=8, bank=12).beam(40, 10, width=3.6).respawn()
     .causeway(40, 12, width=5).finish())


def _level7(t):
    (t.road(20, 20, width=8).slope(60, -10, 25, width=8).jump(7, 2.6, 12, 2.0, 24, width=8, hero=True).respawn()
     .turn(-120, 20, 11, width=8, bank=14).respawn().beam(35, 10, width=3.6)
     .road(40, 21, width=7, rails=False).jump(7, 2.6, 12, 2.0, 23, width=7, rails=False).respawn()
     .road(15, 12, width=8).corkscrew(18, 7, 10, width=9).respawn().beam(30, 9, width=3.4)
     .causeway(40, 12, width=5).finish())


def _level8(t):
    (t.road(20, 20, width=7).slope(50, -8, 25, width=7).jump(7, 2.6, 12, 2.0, 24, width=7, hero=True).respawn()
     .turn(90, 18, 11, width=8, bank=14).beam(30, 10, width=3.4).respawn()
     .road(40, 21, width=7, rails=False).jump(7, 2.6, 13, 2.0, 24, width=7, rails=False).respawn()
     .road(15, 12, width=8).corkscrew(16, 6, 9, width=8, right=False).respawn().turn(-90, 18, 11, width=7, bank=14)
     .beam(35, 9, width=3.2).causeway(40, 12, width=5).finish())


def _level9(t):
    (t.road(20, 20, width=7).slope(60, -10, 26, width=7).jump(7, 2.7, 13, 2.0, 25, width=7, rails=False,
                                                              hero=True).respawn()
     .turn(-110, 18, 11, width=7, bank=14).beam(35, 9, width=3.2).respawn()
     .road(40, 21, width=7, rails=False).jump(7, 2.7, 13, 2.0, 24, width=7, rails=False).respawn()
     .road(15, 12, width=8).corkscrew(16, 6, 9, width=8).respawn().turn(100, 18, 11, width=7, bank=14)
     .beam(40, 8, width=3.0).respawn().road(40, 20, width=6, rails=False).jump(7, 2.2, 9, 2.0, 21, width=6, rails=False)
     .causeway(30, 12, width=5).finish())


LAYOUTS = [_level0, _level1, _level2, _level3, _level4, _level5, _level6, _level7, _level8, _level9]

# Levels 1, 4 and 8: the robot picks a car by touching it (the pick zones'
# tags follow where the level's cars stand, see CAR_PLACES).
PICK_ZONES = {
    1: [("DrivingCar", 0.0), ("DrivingCar2", -6.0), ("DrivingCar3", 6.0)],
    4: [("DrivingCar", 6.0), ("DrivingCar2", -6.0), ("DrivingCar3", 0.0)],
    8: [("DrivingCar", 0.0), ("DrivingCar2", -6.0), ("DrivingCar3", 6.0)],
}


def start_area(index, t):
    deck, stripe, rail = t.deck, t.stripe, t.rail
    parts = [
        _box("StartDeck", (0, DECK_Y - THICK / 2, -6.0), (22, THICK, 30), deck),
        _box("StartLineL", (-3, DECK_Y + 0.01, 4.0), (0.4, 0.02, 2.0), stripe, collider=False),
        _box("StartLineR", (3, DECK_Y + 0.01, 4.0), (0.4, 0.02, 2.0), stripe, collider=False),
        _box("StartBar", (0, DECK_Y + 0.01, 5.0), (20, 0.02, 0.4), stripe, collider=False),
        _box("RailBack", (0, DECK_Y + 0.6, -21.2), (22, 1.2, 0.4), rail),
        _box("RailLeft", (-11.2, DECK_Y + 0.6, -6.0), (0.4, 1.2, 30), rail),
        _box("RailRight", (11.2, DECK_Y + 0.6, -6.0), (0.4, 1.2, 30), rail),
        _box("Tower", (0, DECK_Y / 2 - 0.5, -6.0), (6, DECK_Y - 1, 6), {"color": "#6c757d"}),
        _box("Banner", (0, DECK_Y + 6.5, -21.0), (16, 2.2, 0.3), stripe, collider=False),
    ]
    if index in PICK_ZONES:
        for tag, x in PICK_ZONES[index]:
            parts.append(obj("Pick" + tag, (x, DECK_Y, 0.0), layer=ZONES, tag=tag,
                             components=[trigger_box((4.4, 3, 6.6), (0, 1.7, 0))]))
    elif index in (0, 3, 6, 7):
        parts.append(obj("StuntStart", (0.0, DECK_Y, 0.0), layer=ZONES, tag="start_stunt",
                         components=[trigger_box((4, 3, 4), (0, 1.7, 0))], children=[
                             _box("Marker", (0, 0.05, 0), (3.6, 0.06, 3.6), {"color": "#ffd166", "shader": "Unlit"},
                                  collider=False)]))
    return parts


def sea(t):
    """The sea round the course: a water surface, the "Water" zone under it
    and a seabed that catches what falls in."""
    return group("Sea", [
        _box("Surface", (300, -0.05, 400), (1400, 0.1, 1400), "Water", collider=False, layer=WATER),
        obj("WaterZone", (300, -2.0, 400), layer=WATER, tag="Water",
            components=[trigger_box((1400, 3.8, 1400), (0, 0, 0))]),
        _box("Seabed", (300, -4.5, 400), (1400, 1.0, 1400), "Sand", layer=WATER),
    ])


def flames(t):
    """Fire pots beside the start deck, lit while the robot is on foot
    (OffParticles switches them off when it becomes the car)."""
    out = []
    for i, x in enumerate((-10.5, 10.5)):
        out.append(obj(f"StartFlame{i}", (x, DECK_Y + 1.3, 7.5), layer=EFFECTS, active=False, components=[
            comp("ParticleSystem", playOnAwake=True, looping=True, emissionRate=40, maxParticles=80, startLifetime=0.8,
                 startSpeed=3.0, startSize=0.5, startColor="#ff9f1c", coneAngle=12, radius=0.3,
                 gravityModifier=-0.2, seed=11 + i),
            comp("MeshRenderer", material="FireGlow")]))
        out.append(_box(f"FlamePot{i}", (x, DECK_Y + 0.6, 7.5), (0.9, 1.2, 0.9), "DarkTrim", collider=True))
    return out


def build(index):
    """(template, end) for level `index`: the course's object tree and its
    goal place (x, y, z, yaw) in course coordinates."""
    t = Track(index)
    LAYOUTS[index](t)
    route = [obj(f"{i:02d}@{speed:g}", (x, y, z)) for i, (x, y, z, speed) in enumerate(t.route)]
    fire = flames(t)
    children = [
        group("Start", start_area(index, t)),
        group("Track", t.pieces),
        group("Rails", t.rails),
        group("FailZones", t.fail_zones(), layer=ZONES),
        group("Zones", t.zones, layer=ZONES),
        group("Decor", t.decor + [f for f in fire if "Pot" in f["name"]]),
        group("Particles", [f for f in fire if "Pot" not in f["name"]]),
        group("Route", route),
        sea(t),
    ]
    flame_paths = [f"Particles/{f['name']}" for f in fire if "Pot" not in f["name"]]
    root = obj(f"Level{index}", ORIGIN, components=[comp("OffParticles", particles=flame_paths)], children=children)
    return root, t.end
