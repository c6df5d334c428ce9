"""Small builders for scene-file objects: primitives with a material, empty
groups, component entries, references and a little plane geometry (yaw,
forward and right vectors) shared by every other module."""

import math

# The rendering layers (content/layers.json).
DEFAULT, WATER, ROADS, BUILDINGS, TREES, VEHICLES, PROPS, ZONES, CHARACTERS, PLAYER, ANIMALS, TERRAIN, EFFECTS = (
    0, 4, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 19)


def r3(v):
    """A vector with its numbers rounded for the file."""
    return [round(float(x), 4) for x in v]


def obj(name, pos=(0, 0, 0), rot=None, scale=None, components=(), children=(), layer=None, tag=None,
        active=True):
    """A scene object; only what differs from the defaults is written."""
    o = {"name": name}
    if tag:
        o["tag"] = tag
    if layer:
        o["layer"] = layer
    if not active:
        o["active"] = False
    if any(abs(x) > 1e-9 for x in pos):
        o["position"] = r3(pos)
    if rot is not None and any(abs(x) > 1e-9 for x in rot):
        o["rotation"] = r3(rot)
    if scale is not None:
        o["scale"] = r3(scale)
    if components:
        o["components"] = list(components)
    if children:
        o["children"] = list(children)
    return o


def mesh(name, shape, pos, scale, material, rot=None, layer=None, collider=False, active=True, color=None):
    """A primitive drawn with a material; `collider` adds a box collider
    fitting it (solid, static unless a body above carries it)."""
    renderer = {"type": "MeshRenderer", "fields": {"material": material}}
    if color:
        renderer["fields"]["color"] = color
    comps = [{"type": "MeshFilter", "fields": {"mesh": shape}}, renderer]
    if collider:
        comps.append({"type": "BoxCollider"})
    return obj(name, pos, rot, scale, comps, layer=layer, active=active)


def box(name, pos, scale, material, **kw):
    return mesh(name, "box", pos, scale, material, **kw)


def group(name, children=(), pos=(0, 0, 0), rot=None, layer=None, active=True, components=()):
    return obj(name, pos, rot, None, components, children, layer=layer, active=active)


def comp(type_name, enabled=None, **fields):
    c = {"type": type_name}
    if enabled is not None:
        c["enabled"] = enabled
    if fields:
        c["fields"] = fields
    return c


def ref(path, component=None):
    return {"path": path, "component": component} if component else path


def template_ref(name):
    return {"template": name}


def instance(template, name=None, pos=(0, 0, 0), rot=None, active=True, overrides=None, layer=None):
    o = {"template": template}
    if name:
        o["name"] = name
    if not active:
        o["active"] = False
    if layer:
        o["layer"] = layer
    if any(abs(x) > 1e-9 for x in pos):
        o["position"] = r3(pos)
    if rot is not None and any(abs(x) > 1e-9 for x in rot):
        o["rotation"] = r3(rot)
    if overrides:
        o["overrides"] = overrides
    return o


def trigger_box(size, center):
    return comp("BoxCollider", isTrigger=True, size=r3(size), center=r3(center))


def solid_box(size, center):
    return comp("BoxCollider", size=r3(size), center=r3(center))


def audio(clip, loop=False, play_on_awake=False, volume=0.8):
    return comp("AudioSource", clip=clip, loop=loop, playOnAwake=play_on_awake, volume=volume)


# ------------------------------------------------------------ plane geometry
# Yaw in degrees about +Y: 0 looks along +Z, 90 along +X (the engine's
# convention); x and z are the ground plane.

def forward(yaw):
    a = math.radians(yaw)
    return (math.sin(a), math.cos(a))


def right(yaw):
    a = math.radians(yaw)
    return (math.cos(a), -math.sin(a))


def offset(origin, yaw, side=0.0, ahead=0.0):
    """The ground point `side` metres to the right and `ahead` metres along
    the heading `yaw` from `origin` (x, z)."""
    f, r = forward(yaw), right(yaw)
    return (origin[0] + r[0] * side + f[0] * ahead, origin[1] + r[1] * side + f[1] * ahead)


def yaw_toward(a, b):
    return math.degrees(math.atan2(b[0] - a[0], b[1] - a[1]))


def dist(a, b):
    return math.hypot(b[0] - a[0], b[1] - a[1])
