"""The map of the rescue world: where the city, its roads out of town, the
jungle and the places of the levels are, the height a thing stands at, and
the road network the route markers follow.

Layout (x east, z north; metres):
  the city        a 5 x 5 grid of blocks around the origin, roads 40 apart
                  (x, z = -100 .. 100), the hospital on the block at 80, 80
                  with its drop bay on the street in front (z = 60 side);
  the west road   from the city's west edge at z = -20 to the jungle;
  the highway     from the city's north-west corner out to the north-west,
                  where the first city level's crash happens;
  the jungle      west of the city (x = -460 .. -185): dirt roads, a river
                  running north-south at x = -320 under a bridge, clearings,
                  the jungle clinic by the jungle gate, a ranger station and
                  a first-aid post.
One ground covers all of it (the city backdrop's), so every place is reached
by driving.
"""

import heapq
import math

# --- the city grid (also read by the autoplay's road grid) ------------------
BLOCK = 40.0
ROAD = 10.0
GRID = 5
HALF = BLOCK * GRID / 2
LINES = [-HALF + i * BLOCK for i in range(GRID + 1)]   # road centre lines
PAVEMENT = 0.2                                         # height of a block's pavement
HOSPITAL = (80.0, 80.0)                                # centre of the hospital's block

# --- the one ground ------------------------------------------------------------
# The solid ground under the roads and the levels. It is kept to this size:
# the vehicles' wheel rays lose precision on much bigger boxes.
GROUND_MIN = (-480.0, -175.0)
GROUND_MAX = (150.0, 240.0)
# Where places may be.
PLAY_MIN = GROUND_MIN
PLAY_MAX = GROUND_MAX
# Drawn-only grass beyond it, out to the horizon (a little lower, so the two
# never fight over the same surface).
HORIZON = 1600.0

# --- the jungle -----------------------------------------------------------------
JUNGLE_MIN = (-465.0, -165.0)
JUNGLE_MAX = (-185.0, 100.0)
RIVER = [(-300.0, 110.0), (-312.0, 45.0), (-320.0, -20.0), (-331.0, -92.0), (-324.0, -170.0)]
RIVER_WIDTH = 12.0
BRIDGE = (-320.0, -20.0)

# Buildings of the jungle: centre and yaw.
CLINIC = (-215.0, -58.0)           # the jungle clinic, facing north onto its yard
RANGER_STATION = (-404.0, -62.0)   # west of the south track
FIRST_AID_POST = (-430.0, 20.0)    # west of the north-west track

# --- roads: straight stretches between named points ------------------------------
# The city grid's crossings are "Cij" (i along x, j along z, 0..5).
POINTS = {}
for _i, _x in enumerate(LINES):
    for _j, _z in enumerate(LINES):
        POINTS[f"C{_i}{_j}"] = (_x, _z)
POINTS.update({
    # the west road and the jungle's main track
    "WestGate": (-200.0, -20.0), "ClinicTurn": (-215.0, -20.0), "NorthFork": (-250.0, -20.0),
    "Bridge": BRIDGE, "SouthFork": (-380.0, -20.0), "NorthWestFork": (-410.0, -20.0), "TrackEnd": (-440.0, -20.0),
    # side tracks
    "ClinicYard": (-215.0, -40.0),
    "NorthMid": (-250.0, 40.0), "NorthEnd": (-255.0, 92.0),
    "SouthMid": (-380.0, -80.0), "SouthEnd": (-385.0, -140.0),
    "NorthWestMid": (-410.0, 40.0), "NorthWestEnd": (-415.0, 92.0),
    # the highway
    "HighwayBend": (-268.8, 115.7), "HighwayEnd": (-437.0, 209.0),
})

ASPHALT, DIRT, HIGHWAY = "asphalt", "dirt", "highway"
ROADS = []   # (from, to, kind)
for _i in range(GRID + 1):
    for _j in range(GRID):
        ROADS.append((f"C{_i}{_j}", f"C{_i}{_j + 1}", "grid"))
        ROADS.append((f"C{_j}{_i}", f"C{_j + 1}{_i}", "grid"))
ROADS += [
    ("C02", "WestGate", ASPHALT),
    ("WestGate", "ClinicTurn", DIRT), ("ClinicTurn", "NorthFork", DIRT), ("NorthFork", "Bridge", DIRT),
    ("Bridge", "SouthFork", DIRT), ("SouthFork", "NorthWestFork", DIRT), ("NorthWestFork", "TrackEnd", DIRT),
    ("ClinicTurn", "ClinicYard", DIRT),
    ("NorthFork", "NorthMid", DIRT), ("NorthMid", "NorthEnd", DIRT),
    ("SouthFork", "SouthMid", DIRT), ("SouthMid", "SouthEnd", DIRT),
    ("NorthWestFork", "NorthWestMid", DIRT), ("NorthWestMid", "NorthWestEnd", DIRT),
    ("C05", "HighwayBend", HIGHWAY), ("HighwayBend", "HighwayEnd", HIGHWAY),
]
ROAD_WIDTH = {ASPHALT: 10.0, DIRT: 8.0, HIGHWAY: 12.0, "grid": ROAD}


def road_segments(kind=None):
    """(a, b, kind) with a, b as points, of one kind or all but the grid."""
    out = []
    for a, b, k in ROADS:
        if (kind is None and k != "grid") or k == kind:
            out.append((POINTS[a], POINTS[b], k))
    return out


def minimap_lines():
    """The Minimap's fields for what it draws: the roads (the city grid, the
    west road, the highway), the jungle's dirt tracks and the river, as
    straight stretches (x0, z0, x1, z1), with their widths."""
    def stretch(a, b):
        return [round(a[0], 2), round(a[1], 2), round(b[0], 2), round(b[1], 2)]
    roads = [stretch(POINTS[a], POINTS[b]) for a, b, k in ROADS if k in ("grid", ASPHALT, HIGHWAY)]
    tracks = [stretch(POINTS[a], POINTS[b]) for a, b, k in ROADS if k == DIRT]
    rivers = [stretch(RIVER[i], RIVER[i + 1]) for i in range(len(RIVER) - 1)]
    return {"roads": roads, "tracks": tracks, "rivers": rivers, "roadWidth": ROAD,
            "trackWidth": ROAD_WIDTH[DIRT], "riverWidth": RIVER_WIDTH}


# --- heights -----------------------------------------------------------------------

def block_centre(x, z):
    """The centre of the city block whose pavement covers (x, z), or None."""
    for cx in [-HALF + (i + 0.5) * BLOCK for i in range(GRID)]:
        for cz in [-HALF + (j + 0.5) * BLOCK for j in range(GRID)]:
            h = (BLOCK - ROAD) / 2
            if abs(x - cx) <= h and abs(z - cz) <= h:
                return (cx, cz)
    return None


def ground_height(x, z):
    """The height something standing at (x, z) stands at: a block's pavement
    is raised, everything else (roads, grass, the jungle floor) is the ground."""
    return PAVEMENT if block_centre(x, z) else 0.0


def near_edge(x, z, margin=0.6):
    """Whether (x, z) lies within `margin` of a pavement's kerb, where a thing
    would stand half up, half down."""
    h = (BLOCK - ROAD) / 2
    for cx in [-HALF + (i + 0.5) * BLOCK for i in range(GRID)]:
        for cz in [-HALF + (j + 0.5) * BLOCK for j in range(GRID)]:
            dx, dz = abs(x - cx), abs(z - cz)
            if dx <= h + margin and dz <= h + margin and (abs(dx - h) < margin or abs(dz - h) < margin):
                return True
    return False


def at(x, z, lift=0.0):
    """A position on the ground at (x, z)."""
    return (x, ground_height(x, z) + lift, z)


# --- distances to things -----------------------------------------------------------

def seg_dist(p, a, b):
    ax, az = a
    bx, bz = b
    dx, dz = bx - ax, bz - az
    L2 = dx * dx + dz * dz
    t = 0.0 if L2 == 0 else max(0.0, min(1.0, ((p[0] - ax) * dx + (p[1] - az) * dz) / L2))
    return math.hypot(p[0] - (ax + t * dx), p[1] - (az + t * dz)), t


def distance_to_roads(p, include_grid=True):
    best = float("inf")
    for a, b, k in ROADS:
        if k == "grid" and not include_grid:
            continue
        d, _ = seg_dist(p, POINTS[a], POINTS[b])
        best = min(best, d - ROAD_WIDTH[k] / 2)
    return best


def distance_to_river(p):
    return min(seg_dist(p, RIVER[i], RIVER[i + 1])[0] for i in range(len(RIVER) - 1)) - RIVER_WIDTH / 2


# --- routes --------------------------------------------------------------------------

def _graph():
    g = {}
    for a, b, _ in ROADS:
        d = math.dist(POINTS[a], POINTS[b])
        g.setdefault(a, []).append((b, d))
        g.setdefault(b, []).append((a, d))
    return g


def _nearest_on_roads(p):
    """The nearest point on a road centre line: (point, from-name, to-name)."""
    best = None
    for a, b, _ in ROADS:
        d, t = seg_dist(p, POINTS[a], POINTS[b])
        if best is None or d < best[0]:
            pa, pb = POINTS[a], POINTS[b]
            best = (d, (pa[0] + t * (pb[0] - pa[0]), pa[1] + t * (pb[1] - pa[1])), a, b)
    return best[1], best[2], best[3]


def route(start, goal):
    """A way along the roads from `start` to `goal` (x, z): to the nearest
    road, along the road network, then off the road to the goal. A list of
    points."""
    s_pt, s_a, s_b = _nearest_on_roads(start)
    g_pt, g_a, g_b = _nearest_on_roads(goal)
    if {s_a, s_b} == {g_a, g_b}:
        return _tidy([start, s_pt, g_pt, goal])
    graph = _graph()
    # Dijkstra from the two ends of the start's stretch, seeded with the
    # distance along the stretch.
    dist0 = {s_a: math.dist(s_pt, POINTS[s_a]), s_b: math.dist(s_pt, POINTS[s_b])}
    prev = {s_a: None, s_b: None}
    heap = [(d, n) for n, d in dist0.items()]
    heapq.heapify(heap)
    done = set()
    while heap:
        d, n = heapq.heappop(heap)
        if n in done:
            continue
        done.add(n)
        for m, w in graph[n]:
            if m not in dist0 or d + w < dist0[m]:
                dist0[m] = d + w
                prev[m] = n
                heapq.heappush(heap, (d + w, m))
    end = min((g_a, g_b), key=lambda n: dist0[n] + math.dist(POINTS[n], g_pt))
    names = []
    n = end
    while n is not None:
        names.append(n)
        n = prev[n]
    names.reverse()
    return _tidy([start, s_pt] + [POINTS[n] for n in names] + [g_pt, goal])


def _tidy(points):
    out = []
    for p in points:
        if not out or math.dist(out[-1], p) > 0.5:
            out.append(p)
    return out


def route_length(points):
    return sum(math.dist(points[i], points[i + 1]) for i in range(len(points) - 1))
