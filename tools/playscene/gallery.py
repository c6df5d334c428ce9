"""The cut scene gallery, scene 5 of the build list ("CutScenes"), and the
showcase templates it plays.

    scene(levels) -> the scene file's data
    showcase_templates(levels) -> {template name: template data}

The gallery shows the City cut scenes in the city, one at a time: the
browser (ForCutScenes) shows the one whose number is stored under
"CutScenes", PREVIOUS and NEXT step through the five with a call, and each
can be played to its call and answered. SHOWCASE plays all five one after
another in a loop instead (CutScenesHandler, each template carrying a
NextCutScene with its length); BACK returns to the main menu.
"""

from . import cutscenes
from .hud import BLUE, GREEN, INK, SLATE, WHITE, call, fill, image, node, place, show, tap_button, text
from .parts import comp, group, instance, obj

# The City level whose place each scene is shown at: the first level it opens.
def _first_levels(levels):
    from .levels import CITY_CUT_SCENES
    out = {}
    for lv in levels:
        if lv.area == "city":
            out.setdefault(CITY_CUT_SCENES[lv.n], lv)
    return out


# Seconds each showcase template plays: to its call button (its script and
# its events at double speed) and a few seconds of the ringing phone.
SHOWCASE_SECONDS = {1: 62.0, 2: 82.0, 3: 52.0, 4: 44.0, 5: 52.0}
TITLES = {1: "Explosion and fire", 2: "Street rush", 3: "Truck and car", 4: "Head-on crash", 5: "Heart attack"}


def showcase_templates(levels):
    firsts = _first_levels(levels)
    out = {}
    for kind in range(1, 6):
        lv = firsts[kind]
        cut, _ = cutscenes.build(lv, kind, "", None, site=False, showcase_seconds=SHOWCASE_SECONDS[kind])
        cut["name"] = f"CutSceneShowcase{kind}"
        out[cut["name"]] = cut
    return out


def _canvas():
    browser = "Browser"
    buttons = node("BrowserButtons", [fill()], [
        tap_button("PreviousButton", "PREVIOUS", place((0, 0), (20, 20), (220, 70), (0, 0)), WHITE,
                   [call(browser, "ForCutScenes", "Previous")], ink=INK, size=28),
        tap_button("NextButton", "NEXT", place((0, 0), (260, 20), (220, 70), (0, 0)), WHITE,
                   [call(browser, "ForCutScenes", "Next")], ink=INK, size=28),
        tap_button("ShowcaseButton", "SHOWCASE", place((1, 0), (-20, 20), (240, 70), (1, 0)), GREEN,
                   [show("Gallery", False), show("GalleryCanvas/BrowserButtons", False), show("Showcase", True)],
                   ink=WHITE, size=28),
    ])
    back = tap_button("BackButton", "BACK", place((1, 1), (-20, -20), (180, 64), (1, 1)), SLATE,
                      [call("GalleryCanvas", "SceneLink", "Go", "MainMenu")], ink=WHITE, size=28)
    title = node("Title", [place((0, 1), (20, -20), (520, 64), (0, 1)), image(BLUE, catches=False)],
                 [node("Label", [fill(6), text("CUT SCENES", 34, WHITE, fit=True)])])
    return node("GalleryCanvas", [{"type": "RectTransform"}, {"type": "Canvas", "fields": {"sortingOrder": 8}},
                                  {"type": "SceneLink"}], [title, buttons, back])


def scene(levels, keep):
    """The gallery scene. `keep(name)` gives an object of the play scene to
    reuse as it is (the light, the sound player)."""
    firsts = _first_levels(levels)
    shown_scenes = []
    for kind in range(1, 6):
        lv = firsts[kind]
        p = f"Gallery/Scene{kind}"
        view = obj("OpeningView", *_view_pose(lv))
        cut, _ = cutscenes.build(lv, kind, p, view, site=False)
        cut["name"] = f"Scene{kind}"
        cut["children"][1]["children"].append(
            node("SceneTitle", [place((0.5, 1), (0, -96), (520, 54), (0.5, 1)), image("#14213dcc", catches=False)],
                 [node("Label", [fill(4), text(f"{kind} of 5: {TITLES[kind]}", 28, WHITE, fit=True)])]))
        shown_scenes.append(cut)
    return {"objects": [
        {"template": "AdmobAdsManager"},
        {"name": "CutScenes"},
        instance("CityBackdrop", "City"),
        keep("Directional Light"),
        keep("SoundManager"),
        {"name": "Main Camera", "tag": "MainCamera", "position": [40, 9, 59], "rotation": [13, 82, 0],
         "components": [comp("Camera", fieldOfView=60, nearClipPlane=0.3, farClipPlane=400), comp("AudioListener")]},
        group("Gallery", shown_scenes),
        obj("Browser", components=[comp("ForCutScenes", cutScenes=[f"Gallery/Scene{k}" for k in range(1, 6)])]),
        obj("Showcase", active=False, components=[
            comp("CutScenesHandler", cutScenes=[{"template": f"CutSceneShowcase{k}"} for k in range(1, 6)])]),
        _canvas(),
    ]}


def _view_pose(lv):
    from .levels import opening_view
    v = opening_view(lv)
    return v.get("position", [0, 0, 0]), v.get("rotation", [0, 0, 0])
