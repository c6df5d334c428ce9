"""Props of the accidents: fires (a particle system, its flames as child 0
and smoke as child 1), the wrecked car of the first city level with the
door the cutter frees, burning and stopped vehicles, a fallen bicycle and
motorbike, scaffolding, a tent and camp fire, warning lights, and the
bus stop and zebra crossing of the street scenes."""

from .parts import EFFECTS, PROPS, VEHICLES, comp, group, mesh, obj


def _p(name, shape, pos, scale, material, rot=None, layer=PROPS, color=None):
    return mesh(name, shape, pos, scale, material, rot=rot, layer=layer, color=color)


def smoke(name="Smoke", pos=(0, 1.5, 0), rate=8, size=1.6, seed=11):
    return obj(name, pos, layer=EFFECTS, components=[
        comp("ParticleSystem", emissionRate=rate, maxParticles=80, startLifetime=4.0, startSpeed=1.2,
             startSize=size, startColor="#5a5a60a0", gravityModifier=-0.05, coneAngle=15, radius=0.6, seed=seed),
        comp("MeshRenderer", material="Smoke"),
    ])


def fire(name, pos, yaw=0.0, size=1.0, seed=1, active=True):
    """A fire: the particle system on the object itself (the fire-out
    sequences change its numbers), the glowing flames as child 0 and the
    smoke as child 1."""
    flames = obj("Flames", (0, 0, 0), layer=EFFECTS, children=[
        _p("CoreA", "cone", (0, 0.5 * size, 0), (1.2 * size, 1.2 * size, 1.2 * size), "FlameCore", layer=EFFECTS),
        _p("CoreB", "cone", (0.35 * size, 0.35 * size, 0.2 * size), (0.7 * size, 0.8 * size, 0.7 * size), "FlameCore",
           rot=(0, 30, 8), layer=EFFECTS),
        _p("CoreC", "cone", (-0.3 * size, 0.3 * size, -0.25 * size), (0.6 * size, 0.7 * size, 0.6 * size), "FlameCore",
           rot=(0, 70, -10), layer=EFFECTS),
        obj("Glow", (0, 1.2 * size, 0), layer=EFFECTS, components=[
            comp("Light", type="Point", color="#ff8a2a", intensity=3, range=10 * size)]),
    ])
    return obj(name, pos, (0, yaw, 0), layer=EFFECTS, active=active, components=[
        comp("ParticleSystem", emissionRate=45 * size, maxParticles=300, startLifetime=1.3, startSpeed=2.2 * size,
             startSize=1.0 * size, startColor="#ff8a1e", gravityModifier=-0.15, coneAngle=12, radius=0.8 * size,
             seed=seed),
        comp("MeshRenderer", material="FireGlow"),
        comp("AudioSource", clip="Fire", loop=True, playOnAwake=True, volume=0.4),
    ], children=[flames, smoke(pos=(0, 1.8 * size, 0), seed=seed + 40)])


def car(name, pos, yaw, paint, burnt=False, hazard=False):
    """A plain car (no physics), optionally burnt black, optionally with its
    hazard lights blinking."""
    color = "#2b2b2e" if burnt else paint
    parts = [
        _p("Body", "box", (0, 0.62, 0), (1.85, 0.6, 4.2), "CarPaint", layer=VEHICLES, color=color),
        _p("Cabin", "box", (0, 1.15, -0.25), (1.7, 0.55, 2.2), "CarPaint", layer=VEHICLES, color=color),
        _p("Glass", "box", (0, 1.17, -0.25), (1.72, 0.38, 2.0), "GlassBlue" if not burnt else "DarkTrim",
           layer=VEHICLES),
    ]
    for n, x, z in (("WheelFL", -0.88, 1.35), ("WheelFR", 0.88, 1.35), ("WheelRL", -0.88, -1.35),
                    ("WheelRR", 0.88, -1.35)):
        parts.append(_p(n, "cylinder", (x, 0.34, z), (0.68, 0.12, 0.68), "Tyre", rot=(0, 0, 90), layer=VEHICLES))
    if hazard:
        parts.append(obj("Hazard", (0, 0.9, 2.12), layer=VEHICLES, components=[
            comp("MeshFilter", mesh="box"), comp("MeshRenderer", material="ConeOrange"),
            comp("Light", type="Point", color="#ff9a1a", intensity=2, range=6), comp("LightOnOff")],
            scale=(1.6, 0.12, 0.05)))
    return obj(name, pos, (0, yaw, 0), layer=VEHICLES, components=[comp("BoxCollider", size=[1.9, 1.5, 4.3],
                                                                        center=[0, 0.8, 0])], children=parts)


def van(name, pos, yaw, paint, burnt=False):
    color = "#2b2b2e" if burnt else paint
    parts = [
        _p("Box", "box", (0, 1.3, -0.4), (2.0, 1.9, 3.6), "CarPaint", layer=VEHICLES, color=color),
        _p("Cab", "box", (0, 1.0, 1.9), (1.95, 1.3, 1.1), "CarPaint", layer=VEHICLES, color=color),
        _p("Glass", "box", (0, 1.35, 2.46), (1.8, 0.5, 0.04), "DarkTrim" if burnt else "GlassBlue", layer=VEHICLES),
    ]
    for n, x, z in (("WheelFL", -0.95, 1.8), ("WheelFR", 0.95, 1.8), ("WheelRL", -0.95, -1.4),
                    ("WheelRR", 0.95, -1.4)):
        parts.append(_p(n, "cylinder", (x, 0.38, z), (0.76, 0.12, 0.76), "Tyre", rot=(0, 0, 90), layer=VEHICLES))
    return obj(name, pos, (0, yaw, 0), layer=VEHICLES, components=[comp("BoxCollider", size=[2.0, 2.3, 5.1],
                                                                        center=[0, 1.15, 0.2])], children=parts)


def wreck(name, pos, yaw, paint):
    """The crashed car of the first city level, its nose crumpled against a
    lamp post, open at the sides so the trapped driver shows. Its front
    left door is a separate object (wreck_door)."""
    parts = [
        _p("Body", "box", (0, 0.55, -0.3), (1.85, 0.5, 3.4), "CarPaint", layer=VEHICLES, color=paint),
        _p("Nose", "box", (0, 0.62, 1.75), (1.8, 0.45, 0.9), "CarPaint", rot=(14, 0, 6), layer=VEHICLES, color=paint),
        _p("Roof", "box", (0, 1.5, -0.45), (1.7, 0.08, 2.0), "CarPaint", rot=(0, 0, 4), layer=VEHICLES, color=paint),
        _p("PillarFL", "box", (-0.8, 1.15, 0.5), (0.08, 0.7, 0.08), "DarkTrim", layer=VEHICLES),
        _p("PillarFR", "box", (0.8, 1.15, 0.5), (0.08, 0.7, 0.08), "DarkTrim", layer=VEHICLES),
        _p("PillarBL", "box", (-0.8, 1.15, -1.4), (0.08, 0.7, 0.08), "DarkTrim", layer=VEHICLES),
        _p("PillarBR", "box", (0.8, 1.15, -1.4), (0.08, 0.7, 0.08), "DarkTrim", layer=VEHICLES),
        _p("Seats", "box", (0, 0.86, -0.4), (1.5, 0.12, 1.9), "DarkTrim", layer=VEHICLES),
        _p("CrackedGlass", "box", (0, 1.2, 0.55), (1.6, 0.55, 0.03), "GlassBlue", rot=(-25, 0, 0), layer=VEHICLES),
        _p("WheelFL", "cylinder", (-0.9, 0.34, 1.3), (0.68, 0.12, 0.68), "Tyre", rot=(0, 20, 90), layer=VEHICLES),
        _p("WheelFR", "cylinder", (0.9, 0.34, 1.3), (0.68, 0.12, 0.68), "Tyre", rot=(0, 0, 90), layer=VEHICLES),
        _p("WheelRL", "cylinder", (-0.9, 0.34, -1.4), (0.68, 0.12, 0.68), "Tyre", rot=(0, 0, 90), layer=VEHICLES),
        _p("WheelRR", "cylinder", (0.9, 0.34, -1.4), (0.68, 0.12, 0.68), "Tyre", rot=(0, 0, 90), layer=VEHICLES),
        smoke("Steam", (0, 1.0, 1.9), rate=6, size=1.2, seed=21),
        obj("LampPost", (0.3, 0, 2.6), (0, 0, -12), layer=PROPS, children=[
            _p("Post", "cylinder", (0, 3, 0), (0.25, 3, 0.25), "Concrete"),
            _p("Lamp", "sphere", (0, 6.2, 0), (0.7, 0.5, 0.7), "RoadLine")]),
    ]
    return obj(name, pos, (0, yaw, 0), layer=VEHICLES,
               components=[comp("BoxCollider", size=[1.9, 1.0, 4.4], center=[0, 0.55, 0.1])], children=parts)


def wreck_door(name, pos, yaw, paint):
    """The jammed front left door of the wreck: hinged at its bottom edge
    along the car, it falls open when the cutter frees it ("OpenDoor")."""
    return obj(name, pos, (0, yaw + 90, 0), layer=VEHICLES, components=[comp("Animator", controller="AmbulanceParts")],
               children=[
                   _p("Panel", "box", (0, 0.45, 0), (1.15, 0.8, 0.07), "CarPaint", layer=VEHICLES, color=paint),
                   _p("Dent", "box", (0.1, 0.5, -0.05), (0.5, 0.3, 0.04), "DarkTrim", rot=(0, 0, 12), layer=VEHICLES),
                   _p("Handle", "box", (-0.35, 0.65, -0.05), (0.18, 0.05, 0.04), "Chrome", layer=VEHICLES),
               ])


def jammed_bar(name, pos, yaw):
    """The bent frame that keeps the wreck's door shut until it is cut."""
    return obj(name, pos, (0, yaw, 0), layer=VEHICLES, children=[
        _p("Bar", "box", (0, 0.7, 0), (0.12, 0.12, 1.2), "Rust", rot=(28, 0, 0), layer=VEHICLES),
        _p("Clamp", "box", (0, 0.45, 0.45), (0.2, 0.25, 0.2), "Rust", layer=VEHICLES)])


def cut_bar(name, pos, yaw):
    """The same frame, cut through and lying on the road."""
    return obj(name, pos, (0, yaw, 0), layer=VEHICLES, active=False, children=[
        _p("PieceA", "box", (0, 0.06, 0.3), (0.12, 0.12, 0.6), "Rust", rot=(0, 25, 0), layer=VEHICLES),
        _p("PieceB", "box", (0.3, 0.06, -0.25), (0.12, 0.12, 0.55), "Rust", rot=(0, -40, 0), layer=VEHICLES)])


def warning_light(name, pos, yaw=0.0, active=True):
    """A traffic cone with a blinking lamp on top, set out around a crash."""
    return obj(name, pos, (0, yaw, 0), layer=PROPS, active=active, children=[
        _p("Cone", "cone", (0, 0.4, 0), (0.55, 0.8, 0.55), "ConeOrange"),
        _p("Band", "cylinder", (0, 0.45, 0), (0.38, 0.06, 0.38), "SignWhite"),
        _p("Base", "box", (0, 0.03, 0), (0.6, 0.06, 0.6), "DarkTrim"),
        obj("Lamp", (0, 0.9, 0), layer=PROPS, components=[
            comp("MeshFilter", mesh="sphere"), comp("MeshRenderer", material="ConeOrange"),
            comp("Light", type="Point", color="#ff9a1a", intensity=1.5, range=5), comp("LightOnOff")],
            scale=(0.2, 0.2, 0.2)),
    ])


def cones(prefix, points):
    return [_p(f"{prefix}{i}", "cone", (x, y + 0.4, z), (0.55, 0.8, 0.55), "ConeOrange") for i, (x, y, z) in
            enumerate(points)]


def bicycle(name, pos, yaw):
    return obj(name, pos, (0, yaw, 0), layer=PROPS, children=[
        _p("WheelA", "cylinder", (0, 0.08, 0.5), (0.7, 0.03, 0.7), "Tyre"),
        _p("WheelB", "cylinder", (0.1, 0.08, -0.5), (0.7, 0.03, 0.7), "Tyre", rot=(0, 0, 8)),
        _p("Frame", "box", (0.05, 0.12, 0), (0.06, 0.06, 1.0), "AmbulanceGreen"),
        _p("Bar", "box", (0.05, 0.14, 0.55), (0.5, 0.04, 0.04), "Chrome")])


def motorbike(name, pos, yaw):
    return obj(name, pos, (0, yaw, 0), layer=PROPS, children=[
        _p("WheelA", "cylinder", (0, 0.32, 0.7), (0.64, 0.1, 0.64), "Tyre", rot=(0, 0, 90)),
        _p("WheelB", "cylinder", (0, 0.32, -0.7), (0.64, 0.1, 0.64), "Tyre", rot=(0, 0, 90)),
        _p("Tank", "box", (0, 0.7, 0.1), (0.4, 0.35, 1.0), "CrossRed"),
        _p("Seat", "box", (0, 0.85, -0.45), (0.35, 0.12, 0.6), "Rubber"),
        _p("Bars", "box", (0, 1.0, 0.65), (0.8, 0.05, 0.05), "Chrome"),
        _p("Helmet", "sphere", (1.1, 0.15, 0.6), (0.36, 0.32, 0.36), "ArrowYellow"),
    ])


def scaffold(name, pos, yaw):
    posts = []
    for i, x in enumerate((-2.5, 0, 2.5)):
        for j, z in enumerate((0, 1.4)):
            posts.append(_p(f"Post{i}{j}", "box", (x, 3, z), (0.1, 6, 0.1), "Metal"))
    planks = [_p(f"Plank{k}", "box", (0, h, 0.7), (5.4, 0.08, 1.5), "WoodPlank") for k, h in enumerate((2, 4, 6))]
    return obj(name, pos, (0, yaw, 0), layer=PROPS, children=posts + planks + [
        _p("Sign", "box", (0, 1.2, -0.05), (1.6, 0.6, 0.04), "ArrowYellow"),
        _p("Bricks", "box", (1.6, 0.25, -1.2), (0.9, 0.5, 0.6), "BrickRed"),
        _p("Helmet", "sphere", (-1.0, 0.12, -1.5), (0.34, 0.3, 0.34), "ArrowYellow")])


def bus_stop(name, pos, yaw):
    return obj(name, pos, (0, yaw, 0), layer=PROPS, children=[
        _p("Roof", "box", (0, 2.5, 0), (3.2, 0.1, 1.4), "Teal"),
        _p("Back", "box", (0, 1.3, -0.65), (3.2, 2.3, 0.06), "GlassBlue"),
        _p("Bench", "box", (0, 0.5, -0.35), (2.4, 0.1, 0.45), "WoodPlank"),
        _p("Sign", "box", (1.8, 1.8, 0), (0.08, 0.6, 0.6), "ArrowYellow")])


def zebra(name, centre, along_x=True, length=8.0):
    """Zebra stripes across a street: `centre` (x, z) on the road, stripes
    crossing it along x (or along z)."""
    x, z = centre
    stripes = []
    for k in range(6):
        o = -2.5 + k
        if along_x:
            stripes.append(_p(f"Stripe{k}", "box", (x + o, 0.055, z), (0.5, 0.02, length), "RoadLine", layer=8))
        else:
            stripes.append(_p(f"Stripe{k}", "box", (x, 0.055, z + o), (length, 0.02, 0.5), "RoadLine", layer=8))
    return group(name, stripes, layer=8)


def tent(name, pos, yaw, cloth="#2a9d8f"):
    return obj(name, pos, (0, yaw, 0), layer=PROPS, children=[
        _p("Canvas", "cone", (0, 1.0, 0), (2.6, 2.0, 2.6), "Cloth", color=cloth),
        _p("Door", "box", (0, 0.5, 1.05), (0.6, 0.9, 0.04), "DarkTrim"),
    ])


def camp_fire(name, pos):
    return obj(name, pos, layer=PROPS, children=[
        _p("LogA", "cylinder", (0, 0.1, 0), (0.18, 0.45, 0.18), "Bark", rot=(90, 30, 0)),
        _p("LogB", "cylinder", (0, 0.1, 0), (0.18, 0.45, 0.18), "Bark", rot=(90, -30, 0)),
        _p("Stones", "cylinder", (0, 0.03, 0), (1.2, 0.03, 1.2), "Rock"),
        obj("Embers", (0, 0.15, 0), layer=EFFECTS, components=[
            comp("ParticleSystem", emissionRate=10, maxParticles=40, startLifetime=0.9, startSpeed=1.0,
                 startSize=0.3, startColor="#ff9a2a", gravityModifier=-0.1, coneAngle=15, radius=0.25, seed=31),
            comp("MeshRenderer", material="FireGlow")]),
    ])


def crate(name, pos, yaw=0.0, size=0.8, material="WoodPlank"):
    return _p(name, "box", (pos[0], pos[1] + size / 2, pos[2]), (size, size, size), material, rot=(0, yaw, 0))


def log(name, pos, yaw, length=4.0):
    return _p(name, "cylinder", (pos[0], pos[1] + 0.35, pos[2]), (0.7, length / 2, 0.7), "Bark", rot=(90, yaw, 0))


def rock(name, pos, size=1.2):
    return _p(name, "sphere", (pos[0], pos[1] + size * 0.3, pos[2]), (size * 1.3, size * 0.8, size), "Rock")


def banner(name, pos, yaw, words_material="ArrowYellow"):
    """A standing sign board (the end props of the carrying levels)."""
    return obj(name, pos, (0, yaw, 0), layer=PROPS, children=[
        _p("PostL", "box", (-1.0, 1.0, 0), (0.12, 2.0, 0.12), "WoodPlank"),
        _p("PostR", "box", (1.0, 1.0, 0), (0.12, 2.0, 0.12), "WoodPlank"),
        _p("Board", "box", (0, 1.8, 0), (2.4, 0.9, 0.08), words_material),
        _p("Heart", "sphere", (0, 1.8, -0.06), (0.5, 0.45, 0.05), "CrossRed"),
    ])


def road_works_pillar(name, pos, yaw):
    """A concrete pillar of the road works on a roadside, solid, with its
    orange and white bands and a block at its foot."""
    return obj(name, pos, (0, yaw, 0), layer=PROPS, children=[
        mesh("Column", "box", (0, 1.5, 0), (0.9, 3.0, 0.9), "Concrete", layer=PROPS, collider=True),
        _p("BandLow", "box", (0, 0.9, 0), (0.94, 0.25, 0.94), "ConeOrange"),
        _p("BandMid", "box", (0, 1.4, 0), (0.94, 0.25, 0.94), "SignWhite"),
        _p("BandHigh", "box", (0, 1.9, 0), (0.94, 0.25, 0.94), "ConeOrange"),
        _p("Foot", "box", (0, 0.1, 0), (1.5, 0.2, 1.5), "DarkTrim"),
    ])
