"""The hero robot (content/templates/HeroRobot.json): the primitive figure
with its walking (the character package's controller, fly mode included),
its animator, a solid capsule and a kinematic body (so the zones' triggers
reach RobotController), the instruments it can hold, one carried patient per
level, and its guide arrow.

Instruments, by the index the steps use (GameManager.InstrumentCount), each
with its working effect as child 0:
  0 the rescue cutter (sparks), 1 the medical kit (a green glow),
  2 the fire extinguisher (the water jet), 3 the equipment case (a beacon).
They hang in front of the robot's chest, where its hands meet when it works,
and start hidden; a dropped one falls on its own box collider, which starts
switched off."""

from .parts import EFFECTS, PLAYER, comp, group, mesh, obj
from . import people


def _effect(name, material, active=False, pos=(0, 0, 0), rot=None, **fields):
    base = dict(playOnAwake=True, looping=True)
    base.update(fields)
    return obj(name, pos, rot, layer=EFFECTS, active=active, components=[
        comp("ParticleSystem", **base),
        comp("MeshRenderer", material=material),
    ])


def _instrument(name, parts, effect, collider_size, pos=(0.32, 1.15, 0.55)):
    return obj(name, pos, layer=PLAYER, active=False, components=[
        comp("BoxCollider", enabled=False, size=list(collider_size)),
    ], children=[effect] + parts)


def instruments():
    cutter = _instrument("Cutter", [
        mesh("Body", "box", (0, 0, -0.05), (0.16, 0.16, 0.5), "AmbulanceOrange", layer=PLAYER),
        mesh("JawL", "box", (-0.05, 0, 0.3), (0.04, 0.06, 0.22), "Metal", layer=PLAYER),
        mesh("JawR", "box", (0.05, 0, 0.3), (0.04, 0.06, 0.22), "Metal", layer=PLAYER),
        mesh("Grip", "cylinder", (0, -0.12, -0.2), (0.07, 0.1, 0.07), "Rubber", layer=PLAYER),
    ], _effect("Sparks", "Sparks", pos=(0, 0, 0.42), rot=(90, 0, 0), emissionRate=60, maxParticles=80,
               startLifetime=0.35, startSpeed=3.5, startSize=0.06, startColor="#ffd27a", coneAngle=40, radius=0.03,
               gravityModifier=1.0, seed=3), (0.2, 0.2, 0.7))
    kit = _instrument("MedicalKit", [
        mesh("Case", "box", (0, 0, 0), (0.42, 0.3, 0.16), "AmbulanceWhite", layer=PLAYER),
        mesh("CrossH", "box", (0, 0, 0.085), (0.22, 0.07, 0.02), "CrossRed", layer=PLAYER),
        mesh("CrossV", "box", (0, 0, 0.085), (0.07, 0.22, 0.02), "CrossRed", layer=PLAYER),
        mesh("Handle", "box", (0, 0.18, 0), (0.18, 0.04, 0.04), "DarkTrim", layer=PLAYER),
    ], _effect("Glow", "Confetti", pos=(0, 0.1, 0), emissionRate=8, maxParticles=16, startLifetime=0.8,
               startSpeed=0.4, startSize=0.12, startColor="#7dffb0", shape="Sphere", radius=0.2, seed=4),
        (0.42, 0.3, 0.16))
    extinguisher = _instrument("Extinguisher", [
        mesh("Tank", "cylinder", (0, -0.05, 0), (0.2, 0.3, 0.2), "CrossRed", layer=PLAYER),
        mesh("Valve", "box", (0, 0.3, 0.02), (0.08, 0.08, 0.14), "Metal", layer=PLAYER),
        mesh("Hose", "cylinder", (0, 0.28, 0.2), (0.04, 0.14, 0.04), "Rubber", rot=(90, 0, 0), layer=PLAYER),
        mesh("Nozzle", "cone", (0, 0.28, 0.38), (0.08, 0.1, 0.08), "DarkTrim", rot=(90, 0, 0), layer=PLAYER),
    ], _effect("WaterJet", "WaterSpray", pos=(0, 0.28, 0.45), rot=(90, 0, 0), emissionRate=90, maxParticles=160,
               startLifetime=0.7, startSpeed=11, startSize=0.22, startColor="#d6f1ffd0", coneAngle=7, radius=0.05,
               gravityModifier=0.35, seed=5), (0.22, 0.66, 0.22))
    case = _instrument("EquipmentCase", [
        mesh("Case", "box", (0, 0, 0), (0.5, 0.34, 0.22), "AmbulanceYellow", layer=PLAYER),
        mesh("Band", "box", (0, 0, 0), (0.52, 0.08, 0.24), "DarkTrim", layer=PLAYER),
        mesh("Handle", "box", (0, 0.2, 0), (0.2, 0.04, 0.04), "DarkTrim", layer=PLAYER),
    ], obj("Beacon", (0, 0.24, 0), layer=EFFECTS, active=False, components=[
        comp("MeshFilter", mesh="sphere"), comp("MeshRenderer", material="SirenRedGlow"),
        comp("Light", type="Point", color="#ff3030", intensity=2, range=5), comp("LightOnOff")],
        scale=(0.1, 0.1, 0.1)), (0.5, 0.34, 0.22))
    return [cutter, kit, extinguisher, case]


def figure():
    """Body, head with visor, arms and legs. The arms hang from empty pivots
    at the shoulders, named ArmL and ArmR, so the animator's poses swing
    them about the shoulder."""
    def arm(side, x):
        return obj(side, (x, 1.8, 0), layer=PLAYER, children=[
            mesh("Upper", "capsule", (0, -0.4, 0), (0.22, 0.4, 0.22), "RobotSilver", layer=PLAYER),
            mesh("Hand", "sphere", (0, -0.85, 0), (0.2, 0.2, 0.2), "RobotBlue", layer=PLAYER)])
    return [
        mesh("Body", "capsule", (0, 1.35, 0), (0.9, 0.55, 0.6), "RobotBlue", layer=PLAYER),
        mesh("Chest", "box", (0, 1.45, 0.27), (0.4, 0.3, 0.1), "ArrowYellow", layer=PLAYER),
        mesh("Head", "sphere", (0, 2.25, 0), (0.6, 0.6, 0.6), "RobotSilver", layer=PLAYER),
        mesh("Visor", "box", (0, 2.28, 0.25), (0.45, 0.15, 0.15), "RobotVisor", layer=PLAYER),
        mesh("Antenna", "cylinder", (0, 2.62, 0), (0.05, 0.1, 0.05), "RobotSilver", layer=PLAYER),
        mesh("AntennaTip", "sphere", (0, 2.75, 0), (0.12, 0.12, 0.12), "SirenRed", layer=PLAYER),
        arm("ArmL", -0.6),
        arm("ArmR", 0.6),
        mesh("LegL", "capsule", (-0.25, 0.45, 0), (0.26, 0.45, 0.26), "RobotBlue", layer=PLAYER),
        mesh("LegR", "capsule", (0.25, 0.45, 0), (0.26, 0.45, 0.26), "RobotBlue", layer=PLAYER),
    ]


def arrow(name="Arrow", y=3.3, size=1.0, material="ArrowGreen", active=True, layer=PLAYER):
    """A guide arrow pointing along +Z; AmbulanceArrow turns it to the target."""
    return obj(name, (0, y, 0), layer=layer, active=active, components=[comp("AmbulanceArrow")], children=[
        mesh("Head", "cone", (0, 0, 0.45 * size), (0.7 * size, 0.6 * size, 0.35 * size), material, rot=(90, 0, 0),
             layer=layer),
        mesh("Tail", "box", (0, 0, -0.1 * size), (0.26 * size, 0.16 * size, 0.6 * size), material, layer=layer),
    ])


# The robot's colours for each ambulance (0 to 3): body stripes and head tint.
ROBOT_BODY_TEXTURES = ["solid:#ffffff", "hstripes:#ffffff:#ffd166:8", "hstripes:#ffffff:#a8dadc:8",
                       "hstripes:#ffffff:#f4a261:8"]
ROBOT_HEAD_TEXTURES = ["solid:#ffffff", "solid:#fff3c4", "solid:#d6f0ff", "solid:#ffe3cc"]


def template(looks):
    """HeroRobot.json; `looks` gives the carried patient of each level."""
    tools = instruments()
    carried = [people.carried_patient(f"Patient{i:02d}", lk) for i, lk in enumerate(looks)]
    return obj("HeroRobot", tag="Player", layer=PLAYER, components=[
        comp("CapsuleCollider", radius=0.45, height=2.6, center=[0, 1.3, 0]),
        comp("Rigidbody", mass=120, isKinematic=True, useGravity=False),
        comp("ThirdPersonController", walkSpeed=3.5, runSpeed=7.0, turnSpeed=540, canJump=True, jumpSpeed=5.5,
             flySpeed=4.0, stepHeight=0.4),
        comp("Animator", controller="Robot"),
        comp("RobotController",
             Instruments=[t["name"] for t in tools],
             patient=["Carried/" + c["name"] for c in carried],
             Arrow="Arrow"),
        comp("MapMarker", icon="player", color="#35e0ff", size=1.2, clampToBorder=True),
        # Dressed after the chosen ambulance (by its index) at the level's start.
        comp("AssignTexture", cape=False, bodyMat="RobotBlue", headMat="RobotSilver",
             bodyTextures=ROBOT_BODY_TEXTURES, headTextures=ROBOT_HEAD_TEXTURES),
        # On foot the robot can walk down the banks: in the river the rescue fails.
        comp("FailCheck"),
    ], children=figure() + tools + [group("Carried", carried, layer=PLAYER), arrow()])
