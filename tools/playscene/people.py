"""People built from primitives: the patient lying at an accident (with its
"LookTarget"), the same patient carried in the robot's arms and lying on the
ambulance's stretcher, and standing bystanders.

A look is a dict: skin, shirt and trousers colours, hair colour, and whether
the patient wears a bandage."""

from .parts import CHARACTERS, comp, group, mesh, obj

LOOKS = [
    # skin material, shirt, trousers, hair, bandage
    ("Skin", "#e63946", "#3b5b92", "#3b2a1a", False),
    ("SkinMid", "#2a9d8f", "#2b2d42", "#1b1b1b", True),
    ("SkinDark", "#ffb703", "#5a4636", "#111111", False),
    ("Skin", "#8e7dbe", "#6c757d", "#d4a373", True),
    ("SkinMid", "#06d6a0", "#264653", "#2b1d0e", False),
    ("Skin", "#ef476f", "#3d405b", "#6f4518", True),
    ("SkinDark", "#118ab2", "#a68a64", "#1b1b1b", False),
    ("Skin", "#f4a261", "#283618", "#b08968", True),
    ("SkinMid", "#ffffff", "#1d3557", "#3b2a1a", False),
    ("Skin", "#9b5de5", "#495057", "#7f5539", True),
]


def look(i, shirt=None, trousers=None):
    skin, s, t, hair, bandage = LOOKS[i % len(LOOKS)]
    return {"skin": skin, "shirt": shirt or s, "trousers": trousers or t, "hair": hair, "bandage": bandage}


def _cloth(name, shape, pos, scale, color, rot=None):
    return mesh(name, shape, pos, scale, "Cloth", rot=rot, layer=CHARACTERS, color=color)


def _lying_parts(lk, s=1.0):
    """A figure on its back along its own x axis, head at -x, its chest at
    the origin and its back on the ground 0.15 below. Its limbs are not named
    like a standing figure's (ArmL, LegR, ...), so a carrier's pose never
    bends them."""
    lay = (0, 0, 90)
    parts = [
        _cloth("Torso", "capsule", (0, 0, 0), (0.28 * s, 0.4 * s, 0.46 * s), lk["shirt"], rot=lay),
        mesh("Head", "sphere", (-0.66 * s, 0.02 * s, 0), (0.3 * s, 0.3 * s, 0.3 * s), lk["skin"], layer=CHARACTERS),
        mesh("Hair", "sphere", (-0.72 * s, 0.02 * s, 0), (0.26 * s, 0.27 * s, 0.31 * s), "Cloth", layer=CHARACTERS,
             color=lk["hair"]),
        _cloth("LegLeft", "capsule", (0.66 * s, -0.03 * s, 0.12 * s), (0.17 * s, 0.4 * s, 0.17 * s), lk["trousers"], rot=lay),
        _cloth("LegRight", "capsule", (0.66 * s, -0.03 * s, -0.12 * s), (0.17 * s, 0.4 * s, 0.17 * s), lk["trousers"], rot=lay),
        _cloth("ArmLeft", "capsule", (0.05 * s, -0.02 * s, 0.31 * s), (0.12 * s, 0.3 * s, 0.12 * s), lk["shirt"], rot=lay),
        _cloth("ArmRight", "capsule", (0.05 * s, -0.02 * s, -0.31 * s), (0.12 * s, 0.3 * s, 0.12 * s), lk["shirt"], rot=lay),
    ]
    if lk["bandage"]:
        parts.append(mesh("Bandage", "box", (-0.66 * s, 0.1 * s, 0), (0.2 * s, 0.08 * s, 0.31 * s), "Bandage",
                          layer=CHARACTERS))
    return parts


def lying_patient(name, lk, pos, yaw):
    """The patient at the accident: lying across the robot's way (the robot
    kneels at its side, facing `yaw`). Its "LookTarget" sits on the ground
    at its chest, for those who turn to look at it."""
    return obj(name, pos, (0, yaw, 0), layer=CHARACTERS,
               children=_lying_parts(lk) + [obj("LookTarget", (0, -0.15, 0))])


def carried_patient(name, lk, active=False):
    """The patient in the robot's arms, across its chest."""
    return obj(name, (0, 1.3, 0.62), layer=CHARACTERS, active=active, children=_lying_parts(lk, 0.85))


def stretcher_patient(name, lk, active=False):
    """The patient on the ambulance's stretcher, head to the front."""
    return obj(name, (0, 0.22, 0), (0, 90, 0), layer=CHARACTERS, active=active, children=_lying_parts(lk, 0.9))


def bystander(name, pos, yaw, shirt, trousers="#3d405b", skin="Skin", pose="Idle", looks_at_patient=True):
    """A person standing by; turned towards the patient when asked."""
    components = [comp("Animator", defaultState=pose)]
    if looks_at_patient:
        components.append(comp("LookAtPatient"))
    return obj(name, pos, (0, yaw, 0), layer=CHARACTERS, components=components, children=[
        _cloth("Body", "capsule", (0, 1.25, 0), (0.5, 0.42, 0.34), shirt),
        mesh("Head", "sphere", (0, 1.95, 0), (0.38, 0.38, 0.38), skin, layer=CHARACTERS),
        _cloth("ArmL", "capsule", (-0.33, 1.28, 0), (0.14, 0.33, 0.14), shirt),
        _cloth("ArmR", "capsule", (0.33, 1.28, 0), (0.14, 0.33, 0.14), shirt),
        _cloth("LegL", "capsule", (-0.13, 0.45, 0), (0.18, 0.45, 0.18), trousers),
        _cloth("LegR", "capsule", (0.13, 0.45, 0), (0.18, 0.45, 0.18), trousers),
    ])


def group_of(name, children, active=True):
    return group(name, children, layer=CHARACTERS, active=active)
