"""The trigger zones of the rescue road, as templates the level controller
copies (and the checkpoints the scene places): each a trigger box tagged for
the code that looks for it, with a marker as child 0 that is easy to see from
the driving camera: a glowing ring on the ground, a beam of light and a
turning sign above it. A checkpoint also has child 1, the look it takes once
passed."""

from .parts import ZONES, comp, group, mesh, obj, trigger_box


def _ring(radius, material, y=0.04):
    return mesh("Ring", "cylinder", (0, y, 0), (radius * 2, 0.03, radius * 2), material, layer=ZONES)


def _beam(radius, height, material):
    return mesh("Beam", "cylinder", (0, height / 2, 0), (radius * 2, height / 2, radius * 2), material, layer=ZONES)


def _spinner(y, children, speed=90):
    return group("Sign", children, pos=(0, y, 0), layer=ZONES,
                 components=[comp("Rotation1", y=True, speed=speed)])


def _down_arrow(material, size=0.8):
    return [mesh("Head", "cone", (0, 0, 0), (size, size, size), material, rot=(180, 0, 0), layer=ZONES),
            mesh("Shaft", "box", (0, size * 0.9, 0), (size * 0.35, size * 0.9, size * 0.35), material, layer=ZONES)]


def _map(icon, color, size=1.0, border=True):
    return comp("MapMarker", icon=icon, color=color, size=size, clampToBorder=border)


def working_zone():
    """Where the robot stands for the step's action; entering it shows the
    action's button. Small, so the robot is on the spot when it fires."""
    marker = group("Marker", [
        _ring(0.9, "ZoneYellow"),
        _beam(0.25, 4.0, "BeamYellow"),
        _spinner(3.0, _down_arrow("ArrowYellow")),
    ], layer=ZONES)
    return obj("WorkingZone", tag="WorkingCollider", layer=ZONES, components=[
        trigger_box((1.4, 3.0, 1.4), (0, 1.5, 0)),
        comp("WorkingCheck"),
        _map("dot", "#ffd23f", 0.9),
    ], children=[marker])


def accident_zone():
    """The accident: the ambulance drives into it and the robot gets out."""
    cross = [mesh("Plate", "box", (0, 0, 0), (2.4, 2.4, 0.25), "SignWhite", layer=ZONES),
             mesh("CrossH", "box", (0, 0, 0), (1.8, 0.55, 0.3), "CrossRed", layer=ZONES),
             mesh("CrossV", "box", (0, 0, 0), (0.55, 1.8, 0.3), "CrossRed", layer=ZONES)]
    marker = group("Marker", [_ring(4.8, "ZoneRed"), _beam(1.0, 14.0, "BeamRed"), _spinner(7.0, cross, 70)],
                   layer=ZONES)
    return obj("AccidentZone", tag="PickCollider", layer=ZONES, components=[
        trigger_box((10.0, 4.0, 10.0), (0, 2.0, 0)),
        _map("patient", "#ff4040", 1.3),
    ], children=[marker])


def hospital_zone():
    """The hospital bay: reaching it with the patient ends the level."""
    h = [mesh("Plate", "box", (0, 0, 0), (2.6, 2.6, 0.25), "ZoneBlue", layer=ZONES),
         mesh("PostL", "box", (-0.7, 0, 0), (0.4, 1.9, 0.3), "SignWhite", layer=ZONES),
         mesh("PostR", "box", (0.7, 0, 0), (0.4, 1.9, 0.3), "SignWhite", layer=ZONES),
         mesh("Bar", "box", (0, 0, 0), (1.2, 0.4, 0.3), "SignWhite", layer=ZONES)]
    marker = group("Marker", [_ring(4.8, "ZoneBlue"), _beam(1.0, 14.0, "BeamBlue"), _spinner(7.0, h, 70)],
                   layer=ZONES)
    return obj("HospitalZone", tag="DropCollider", layer=ZONES, components=[
        trigger_box((10.0, 4.0, 10.0), (0, 2.0, 0)),
        _map("hospital", "#3fa9ff", 1.3),
    ], children=[marker])


def placing_zone():
    """A spot where the robot sets down a piece of equipment."""
    marker = group("Marker", [_ring(0.9, "ZoneOrange"), _beam(0.25, 3.5, "BeamOrange"),
                              _spinner(2.6, _down_arrow("ConeOrange", 0.7))], layer=ZONES)
    return obj("VlcZone", tag="VlcCollider", layer=ZONES, components=[
        trigger_box((1.4, 3.0, 1.4), (0, 1.5, 0)),
        _map("dot", "#ff9a1a", 0.8),
    ], children=[marker])


def checkpoint():
    """A gate across the road: child 0 the gate as it waits, child 1 the
    look it takes once passed."""
    def gate(name, material, active=True):
        return group(name, [
            mesh("PostL", "cylinder", (-6.2, 2.6, 0), (0.45, 2.6, 0.45), material, layer=ZONES),
            mesh("PostR", "cylinder", (6.2, 2.6, 0), (0.45, 2.6, 0.45), material, layer=ZONES),
            mesh("Banner", "box", (0, 5.3, 0), (12.8, 1.1, 0.3), material, layer=ZONES),
            mesh("Stripe", "box", (0, 5.3, -0.17), (12.0, 0.35, 0.05), "SignWhite", layer=ZONES),
        ], layer=ZONES, active=active)
    passed = gate("Passed", "CheckGreen", active=False)
    passed["children"].append(mesh("Star", "sphere", (0, 6.6, 0), (1.2, 1.2, 1.2), "CheckGold", layer=ZONES))
    return obj("CheckPoint", tag="CheckPoint", layer=ZONES, components=[
        trigger_box((12.0, 5.0, 2.5), (0, 2.5, 0)),
    ], children=[gate("Gate", "CheckGold"), passed])


TEMPLATES = {
    "WorkingZone": working_zone,
    "AccidentZone": accident_zone,
    "HospitalZone": hospital_zone,
    "VlcZone": placing_zone,
    "CheckPoint": checkpoint,
}
