"""The play scene's heads-up display for the rescue levels: every screen
element of a level, laid out flat and bright for 1280 x 720 (the canvases
scale it to the window), with its buttons bound to the rescue controller,
the result controller and the flying-ambulance controller.

Interface
---------
    from playscene import hud
    objects, refs = hud.build(ctx)

build(ctx=None) -> (objects, refs)

  objects  root objects in the scene-file format (dicts, ready for json.dump),
           to go into the scene's "objects" list as they come:
             "HUD"           canvas (sortingOrder 0): level label, countdown,
                             pause, siren and music buttons, tip line, step
                             line, minimap, skip button, the on-foot controls
                             (PlayerCanvas, TouchPad), the driving controls
                             (VehicleCanvas, with the take-off button), the
                             flying controls (FlyControls, with the landing
                             button), the action buttons and their gauge, the
                             call button and the parked-vehicle panel
             "HudPanels"     canvas (sortingOrder 10): the instruction panel,
                             the working panel, the completion, failure and
                             pause panels and the loading notice
             "HudFade"       canvas (sortingOrder 20): the full-screen fade
             "TakeOffSpot"   a world object, not UI: a marker on the ground
                             (and on the minimap) where the ambulance took
                             off; the flying-ambulance controller moves it to
                             the ground ambulance on take-off (FlyControls[1])

  refs     the fields the rescue code needs from the HUD, by component type:
             {"GameManager": {field: value, ...},
              "Ui_Handler": {...},
              "FlyingCarController": {...},
              "CheckForMode": {...},
              "VehilcePlacedInCityScript": {"WatchVideoPanel": ...},
              "AmbulanceLevels": {"CallButton": ...}}
           A value is what the scene file holds in that field: an object path
           (for a component field, the path of the object that carries it),
           a list of paths, or a texture name. Set them on the components of
           those types (every level entry gets the same CallButton; every
           parked vehicle the same WatchVideoPanel). One list is a part, not
           the whole: CheckForMode's "cityJungle" holds the rescue-only HUD
           objects, to be joined to the world's own rescue-only objects. The
           HUD sets no other field of those objects.

  ctx      a dict, optional. Keys read (all optional):
             "game_manager", "ui_handler", "flying_car_controller": the names
             of the top-level scene objects that carry GameManager, Ui_Handler
             and FlyingCarController (default: the type names). The buttons
             call operations on them, so they must exist in the scene.

Run as a script it writes a scratch play scene (the HUD on stand-ins of the
three controllers) for looking at the HUD alone:
    python3 tools/playscene/hud.py OUT.json [--show Path,Path,...]
--show switches on objects that start hidden (e.g. HUD/VehicleCanvas).
"""

import copy
import json
import sys

# ---------------------------------------------------------------- the look

NAVY = "#1d3557"
INK = "#14213d"
CREAM = "#f1faee"
WHITE = "#ffffff"
RED = "#e63946"
GREEN = "#06a77d"
YELLOW = "#ffb703"
GOLD = "#ffd166"
ORANGE = "#f4a261"
BLUE = "#118ab2"
SLATE = "#5c677d"
SHADE = "#0b132bb8"      # behind a panel that waits for the player
PLATE = "#1d3557d0"      # behind read-outs
UI_LAYER = 5
ZONES_LAYER = 13

# The siren button's lamp: lit while the siren plays.
SIREN_ON = "circle:#ff3b30"
SIREN_OFF = "circle:#8d99ae"
# The pick-up button's icon, and the look it takes on the first City level
# (whose instrument is the cutter).
INSTRUMENT_ICON = "solid:#e63946"
CUTTER_ICON = "hstripes:#ff7a1a:#222326:4"

# The keys that press buttons: one for whichever action button shows (only
# one shows at a time), one for the panels' main buttons.
ACTION_KEY = "E"
PANEL_KEY = "Enter"
FLIGHT_KEY = "F"
JUMP_KEY = "Space"
RESTART_KEY = "R"
# Back one screen: HOME on the result panels; it closes the pause panel.
BACK_KEY = "Escape"
# How a key is written in a hint.
KEY_NAMES = {"Escape": "Esc"}

# The action buttons of the rescue controller: field and object name,
# label, and the operation a tap calls. The two held ones are below. No step
# shows OPEN DOOR; it boards like DOOR.
TAPPED_ACTIONS = [
    ("Pullbutton", "PULL", "PullButtonFun"),
    ("OpenVanDoor", "GRAB", "GrabButtonFun"),
    ("PickInstrument", "PICK UP", "PickButtonFun"),
    ("CuttingButton", "CUT", "Cutting"),
    ("pickpatient", "LIFT", "PickPatientFun"),
    ("StraitcherButton", "STRETCHER", "Straitcher"),
    ("DoorButton", "DOOR", "DoorButtonFun"),
    ("StandtoSitButton", "SIT UP", "StandtositFun"),
    ("StandUpButton", "STAND UP", "StandUpFun"),
    ("DoorOpenButton", "OPEN DOOR", "DoorButtonFun"),
    ("ActiveSprayButton", "SPRAY ON", "ActiveSprayingFun"),
    ("VlcButton", "PLACE", "VlcPlayerFun"),
]
# Held: press starts, release stops (the gauge fills while held).
HELD_ACTIONS = [
    ("PumpHeartButton", "PUMP HEART", "PumpHeartFun", "PumheartFalse"),
    ("SprayingButton", "SPRAY", "SprayingFun", "SprayingFalse"),
]


# ------------------------------------------------------------ scene pieces

def place(anchor, pos, size, pivot=None):
    """A RectTransform at one point of its parent: anchor and pivot as
    fractions (0,0 bottom-left), pos in layout pixels from that point."""
    return {"type": "RectTransform", "fields": {
        "anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": list(pivot or anchor),
        "anchoredPosition": list(pos), "sizeDelta": list(size)}}


# The HUD's groups that move out of the way of a banner ad, and which way:
# the top row (and what sits under it on the right) goes down from the small
# banner at the top; the steering, flying and walking sticks on the bottom
# left go up above the medium banner there.
TOP_GROUP = "top"
BOTTOM_LEFT_GROUP = "bottomLeft"


def avoid(direction, group=None):
    """Moves the element (and its children) clear of shown banners."""
    fields = {"direction": direction}
    if group:
        fields["group"] = group
    return {"type": "SafeAreaShift", "fields": fields}


def fill(inset=0):
    """A RectTransform stretched over its parent."""
    return {"type": "RectTransform", "fields": {
        "anchorMin": [0, 0], "anchorMax": [1, 1], "anchoredPosition": [0, 0],
        "sizeDelta": [-2 * inset, -2 * inset]}}


def image(color, sprite=None, catches=True, **more):
    fields = {"color": color}
    if sprite:
        fields["sprite"] = sprite
    if not catches:
        fields["raycastTarget"] = False
    fields.update(more)
    return {"type": "Image", "fields": fields}


def text(words, size, color=WHITE, align="MiddleCenter", fit=False):
    fields = {"text": words, "fontSize": size, "alignment": align, "color": color, "raycastTarget": False}
    if fit:
        fields.update({"bestFit": True, "minSize": 14, "maxSize": size})
    return {"type": "Text", "fields": fields}


def node(name, components=(), children=(), active=True, layer=UI_LAYER):
    o = {"name": name, "layer": layer}
    if not active:
        o["active"] = False
    if components:
        o["components"] = list(components)
    if children:
        o["children"] = list(children)
    return o


def label(words, size, color=WHITE, inset=4):
    return node("Label", [fill(inset), text(words, size, color, fit=True)])


def call(target, component, operation, argument=None):
    b = {"target": target, "component": component, "operation": operation}
    if argument is not None:
        b["argument"] = str(argument)
    return b


def show(path, on=True):
    return call(path, "GameObject", "SetActive", "true" if on else "false")


def key_hint(key, ink=INK):
    """The key's name in the button's corner (drawn, never pressed)."""
    shown = KEY_NAMES.get(key, key)
    return node("KeyHint", [place((1, 0), (-8, 6), (90, 24), (1, 0)),
                            text("[" + shown + "]", 16, ink, "LowerRight")])


def tap_button(name, words, rect, color, calls, key=None, ink=INK, size=30, active=True, extra=(), text_left=0,
               moves=None, keys=()):
    """A button that acts when tapped (pressed and let go over it).
    `text_left` keeps the label clear of an icon on the button's left."""
    words_node = label(words, size, ink)
    if text_left:
        words_node["components"][0] = {"type": "RectTransform", "fields": {
            "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [1, 0.5], "anchoredPosition": [-4, 0],
            "sizeDelta": [-text_left - 8, -8]}}
    children = [words_node] + list(extra)
    components = [rect, image(color), {"type": "Button", "fields": {"onClick": calls}}]
    if moves:
        components.append(moves)
    if key:
        # The key taps it like a finger, only while the player can see it.
        components.append({"type": "ButtonKey", "fields": {"key": key}})
        children.append(key_hint(key, ink))
    # Further keys that tap it, without a hint of their own.
    for more in keys:
        components.append({"type": "ButtonKey", "fields": {"key": more}})
    return node(name, components, children, active)


def hold_button(name, words, rect, color, press, release, key=None, ink=INK, size=30, active=True, moves=None):
    """A button that acts while held: press when the finger (or key) goes
    down, release when it lets go."""
    fields = {"onPress": press, "onRelease": release}
    children = [label(words, size, ink)]
    if key:
        fields["key"] = key
        children.append(key_hint(key, ink))
    components = [rect, image(color), {"type": "TouchButton", "fields": fields}]
    if moves:
        components.append(moves)
    return node(name, components, children, active)


def card(name, rect, color, band_color, title, body=None, body_size=28, children=(), extra=(), buttons=True,
         moves=None):
    """A panel's card: a coloured band with the title on top, an optional
    line of text below it, then its own children (a row of buttons at the
    bottom unless `buttons` is off)."""
    parts = [node("Band", [place((0.5, 1), (0, 0), (rect["fields"]["sizeDelta"][0], 84)),
                           image(band_color, catches=False)],
                  [node("Title", [fill(8), text(title, 44, WHITE, fit=True)])])]
    if body is not None:
        width, height = rect["fields"]["sizeDelta"]
        # Between the band and the row of buttons at the bottom.
        room = height - 84 - 16 - (116 if buttons else 56)
        parts.append(node("Body", [place((0.5, 1), (0, -100), (width - 60, min(room, 120))),
                                   text(body, body_size, INK, fit=True)]))
    # A card moves up out of the medium banner unless told otherwise.
    moves = moves or avoid("Up")
    return node(name, [rect, image(color, catches=False), moves] + list(extra), parts + list(children))


def shade():
    """Full-screen shade behind a panel: it also keeps taps from the play
    screen below while the panel waits."""
    return node("Shade", [fill(), image(SHADE)])


# ----------------------------------------------------------------- the HUD

def build(ctx=None):
    ctx = ctx or {}
    gm = ctx.get("game_manager", "GameManager")
    ui = ctx.get("ui_handler", "Ui_Handler")
    fly = ctx.get("flying_car_controller", "FlyingCarController")

    def game(op):
        return call(gm, "GameManager", op)

    def result(op):
        return call(ui, "Ui_Handler", op)

    def flight(op):
        return call(fly, "FlyingCarController", op)

    hud_children = []

    # Dragging anywhere the controls leave free turns the on-foot camera
    # (first, so everything else lies over it).
    hud_children.append(node("TouchPad", [fill(), image("#00000000"), {"type": "LookArea",
                                                                       "fields": {"sensitivity": 0.25}}],
                             active=False))

    # Top left: the level label and the countdown.
    hud_children.append(node("LevelPlate", [place((0, 1), (20, -20), (220, 64)), image(PLATE, catches=False),
                                             avoid("Down", TOP_GROUP)],
                             [node("Caption", [place((0, 0.5), (14, 0), (100, 50), (0, 0.5)),
                                               text("LEVEL", 24, WHITE, "MiddleLeft")]),
                              node("LevelText", [place((1, 0.5), (-16, 0), (100, 56), (1, 0.5)),
                                                 text("1", 42, WHITE, "MiddleRight")])]))
    hud_children.append(node("TimerPlate",
                             [place((0, 1), (256, -20), (180, 64)), image("#e63946e0", catches=False),
                              avoid("Down", TOP_GROUP),
                              {"type": "TimerScript", "fields": {"timerText": "HUD/TimerPlate/TimerText"}}],
                             [node("Caption", [place((0, 0.5), (12, 0), (70, 50), (0, 0.5)),
                                               text("TIME", 20, "#ffe3e3", "MiddleLeft")]),
                              node("TimerText", [place((1, 0.5), (-12, 0), (100, 56), (1, 0.5)),
                                                 text("--", 36, WHITE, "MiddleRight")])]))

    # Top middle: where the small banner shows, and the tip line under it.
    hud_children.append(node("Banner", [place((0.5, 1), (0, 0), (340, 60))]))
    hud_children.append(node("TipLine", [place((0.5, 1), (0, -100), (760, 38)), image("#00000070", catches=False),
                                         avoid("Down", TOP_GROUP),
                                         {"type": "ShowTip", "fields": {"text": "HUD/TipLine/TipText"}}],
                             [node("TipText", [fill(6), text("", 22, GOLD, fit=True)])]))

    # Top right: music, siren and pause.
    hud_children.append(tap_button("MusicButton", "NEXT SONG", place((1, 1), (-282, -20), (150, 64)), CREAM,
                                   [game("ShuffleSound")], size=24, moves=avoid("Down", TOP_GROUP)))
    hud_children.append(tap_button("SirenButton", "SIREN", place((1, 1), (-146, -20), (124, 64)), CREAM,
                                   [game("AmbulanceSound")], size=24, text_left=38, moves=avoid("Down", TOP_GROUP),
                                   extra=[node("Lamp", [place((0, 0.5), (10, 0), (26, 26), (0, 0.5)),
                                                        image(WHITE, SIREN_OFF, catches=False)])]))
    hud_children.append(tap_button("PauseButton", "PAUSE", place((1, 1), (-20, -20), (114, 64)), CREAM,
                                   [result("GamePause")], key=BACK_KEY, size=24,
                                   moves=avoid("Down", TOP_GROUP)))

    # The minimap (drawn by the window in the viewport's place), hidden until play starts.
    hud_children.append(node("VehicleMinimap", [{"type": "Minimap", "fields": {
        "viewSize": 140, "iconSize": 20, "viewport": [1060, 100, 200, 200],
        "safeAreaGroup": TOP_GROUP}}], active=False))

    # Bottom middle: the step line.
    hud_children.append(node("StepLine", [place((0.5, 0), (0, 24), (500, 56)), image("#000000a0", catches=False)],
                             [node("StepText", [fill(8), text("Get ready, hero!", 26, GOLD, fit=True)])]))

    # On foot: stick bottom left (child 0), run, fly mode, jump (child 3), down.
    hud_children.append(node("PlayerCanvas", [fill()], [
        node("Joystick", [place((0, 0), (60, 60), (200, 200)), image("#ffffff40", "circle:#ffffff:128"),
                          {"type": "VirtualJoystick", "fields": {"radius": 90, "knob": "HUD/PlayerCanvas/Joystick/Knob"}},
                          avoid("Up", BOTTOM_LEFT_GROUP)],
             [node("Knob", [place((0.5, 0.5), (0, 0), (90, 90)), image(CREAM, "circle:#ffffff:128", catches=False)]),
              node("Caption", [place((0.5, 1), (0, 30), (200, 28)),
                               text("MOVE", 20, WHITE)])]),
        hold_button("RunButton", "RUN", place((1, 0), (-210, 60), (130, 90)), ORANGE,
                    [call("HUD", "OnFootControls", "RunOn")], [call("HUD", "OnFootControls", "RunOff")]),
        tap_button("FlyModeButton", "FLY", place((1, 0), (-210, 170), (130, 70)), "#a8dadc",
                   [call("HUD", "OnFootControls", "ToggleFly")], size=26),
        hold_button("JumpButton", "JUMP", place((1, 0), (-40, 110), (150, 110)), GOLD,
                    [call("HUD", "OnFootControls", "JumpOn")], [call("HUD", "OnFootControls", "JumpOff")],
                    key=JUMP_KEY),
        hold_button("DownButton", "DOWN", place((1, 0), (-40, 20), (150, 72)), "#a8dadc",
                    [call("HUD", "OnFootControls", "SinkOn")], [call("HUD", "OnFootControls", "SinkOff")], size=24),
    ], active=False))

    # Driving: steer bottom left, brake and accelerate bottom right; take off on the right.
    def drive(op):
        return call("HUD/VehicleCanvas", "DrivingButtons", op)

    hud_children.append(node("VehicleCanvas", [fill(), {"type": "DrivingButtons"}], [
        hold_button("LeftButton", "< LEFT", place((0, 0), (30, 30), (150, 150)), CREAM,
                    [drive("LeftOn")], [drive("LeftOff")], moves=avoid("Up", BOTTOM_LEFT_GROUP)),
        hold_button("RightButton", "RIGHT >", place((0, 0), (200, 30), (150, 150)), CREAM,
                    [drive("RightOn")], [drive("RightOff")], moves=avoid("Up", BOTTOM_LEFT_GROUP)),
        hold_button("BrakeButton", "BRAKE", place((1, 0), (-200, 30), (150, 120)), RED,
                    [drive("BrakeOn")], [drive("BrakeOff")], ink=WHITE),
        hold_button("GasButton", "GAS", place((1, 0), (-30, 30), (150, 170)), GREEN,
                    [drive("GasOn")], [drive("GasOff")], ink=WHITE, size=36),
        tap_button("FlyButton", "TAKE OFF", place((1, 1), (-20, -316), (170, 64)), BLUE,
                   [flight("FlyControlsHandler")], key=FLIGHT_KEY, ink=WHITE, size=26,
                   moves=avoid("Down", TOP_GROUP)),
    ], active=False))

    # Flying: forward, turn and back on the left, up and down on the right, land on the right.
    def fly_button(op):
        return call("HUD/FlyControls", "FlyingButtons", op)

    hud_children.append(node("FlyControls", [fill(), {"type": "FlyingButtons"}], [
        hold_button("ForwardButton", "FORWARD", place((0, 0), (115, 210), (150, 80)), CREAM,
                    [fly_button("ForwardOn")], [fly_button("ForwardOff")], size=24, moves=avoid("Up", BOTTOM_LEFT_GROUP)),
        hold_button("TurnLeftButton", "< TURN", place((0, 0), (30, 120), (150, 80)), CREAM,
                    [fly_button("TurnLeftOn")], [fly_button("TurnLeftOff")], size=26, moves=avoid("Up", BOTTOM_LEFT_GROUP)),
        hold_button("TurnRightButton", "TURN >", place((0, 0), (200, 120), (150, 80)), CREAM,
                    [fly_button("TurnRightOn")], [fly_button("TurnRightOff")], size=26, moves=avoid("Up", BOTTOM_LEFT_GROUP)),
        hold_button("BackButton", "BACK", place((0, 0), (115, 30), (150, 80)), CREAM,
                    [fly_button("BackOn")], [fly_button("BackOff")], size=26, moves=avoid("Up", BOTTOM_LEFT_GROUP)),
        hold_button("UpButton", "UP", place((1, 0), (-30, 150), (150, 110)), GREEN,
                    [fly_button("UpOn")], [fly_button("UpOff")], ink=WHITE, size=34),
        hold_button("DownButton", "DOWN", place((1, 0), (-30, 30), (150, 100)), ORANGE,
                    [fly_button("DownOn")], [fly_button("DownOff")], size=30),
        tap_button("GroundButton", "LAND", place((1, 1), (-20, -316), (170, 64)), BLUE,
                   [flight("GroundControlsHandler")], key=FLIGHT_KEY, ink=WHITE, size=28, active=False,
                   moves=avoid("Down", TOP_GROUP)),
    ], active=False))

    # The action buttons: one spot above the step line, one button at a time.
    action_spot = place((0.5, 0), (0, 100), (300, 96))
    actions = []
    for field, words, op in TAPPED_ACTIONS:
        extra = []
        if field == "PickInstrument":
            extra = [node("Icon", [place((0, 0.5), (14, 0), (40, 40), (0, 0.5)),
                                   image(WHITE, INSTRUMENT_ICON, catches=False)])]
        # A tapped action button goes away once tapped: tapped twice, GRAB on
        # level 3 would skip a step and DOOR would place a second paying
        # hospital zone. The step script shows it again when a step needs it.
        tapped = [game(op), show("HUD/ActionButtons/" + field, False)]
        actions.append(tap_button(field, words, action_spot, YELLOW, tapped, key=ACTION_KEY,
                                  size=36, active=False, extra=extra, text_left=56 if extra else 0))
    # Held buttons: the press shows the gauge (in code) and fills it while
    # held; letting go hides it again.
    for field, words, press, release in HELD_ACTIONS:
        actions.append(hold_button(field, words, action_spot, RED,
                                   [game(press)],
                                   [game(release), show("HUD/ParkingImage", False)],
                                   key=ACTION_KEY, ink=WHITE, size=34, active=False))
        actions[-1]["children"].append(node("Hint", [place((0.5, 0), (0, 4), (260, 24), (0.5, 0)),
                                                     text("HOLD", 18, "#ffe3e3")]))
    hud_children.append(node("ActionButtons", [fill()], actions))

    # The action gauge: a bar that grows from the left, framed.
    edge = "#ffffffe0"
    hud_children.append(node("ParkingImage", [place((0.5, 0), (0, 204), (420, 30)),
                                              image(GOLD, catches=False, type="Filled", fillMethod="Horizontal",
                                                    fillOrigin=0, fillAmount=0)], [
        node("Top", [place((0.5, 1), (0, 0), (420, 3), (0.5, 0)), image(edge, catches=False)]),
        node("Bottom", [place((0.5, 0), (0, 0), (420, 3), (0.5, 1)), image(edge, catches=False)]),
        node("Left", [place((0, 0.5), (0, 0), (3, 36), (1, 0.5)), image(edge, catches=False)]),
        node("Right", [place((1, 0.5), (0, 0), (3, 36), (0, 0.5)), image(edge, catches=False)]),
    ], active=False))

    # The opening scene's call button (the scripted scenes bind it).
    hud_children.append(tap_button("CallButton", "ANSWER CALL", place((0.5, 0.5), (0, -150), (300, 84)), GREEN,
                                   [], ink=WHITE, size=32, active=False))

    # A parked vehicle the player drove up to: take it for a rewarded video.
    watch = "HUD/WatchVideoPanel"
    # Under the tip line, clear of the sticks on both sides and the action
    # button below; it goes down with the top row.
    hud_children.append(card("WatchVideoPanel", place((0.5, 1), (0, -148), (420, 290), (0.5, 1)), CREAM, BLUE,
                             "Take this vehicle", "Watch a short video and drive it on this mission.", 24,
                             moves=avoid("Down", TOP_GROUP), children=[
        tap_button("WatchButton", "WATCH VIDEO", place((0.5, 0), (-92, 20), (200, 64)), GREEN,
                   [game("UnlockOnWatchVideo"), show(watch, False)], ink=WHITE, size=24),
        tap_button("NoThanksButton", "NO THANKS", place((0.5, 0), (108, 20), (170, 64)), SLATE,
                   [show(watch, False)], ink=WHITE, size=24),
    ]))
    hud_children[-1]["active"] = False

    # The skip button of the opening scene, bottom right.
    hud_children.append(tap_button("SkipButton", "SKIP", place((1, 0), (-20, 20), (180, 70)), WHITE,
                                   [game("skip"), game("skipbtnad")], key=PANEL_KEY, size=34))

    hud = node("HUD", [{"type": "RectTransform"}, {"type": "Canvas", "fields": {"sortingOrder": 0}},
                       {"type": "OnFootControls", "fields": {"joystick": "HUD/PlayerCanvas/Joystick",
                                                             "lookArea": "HUD/TouchPad"}}],
               hud_children)

    # ------------------------------------------------------------ panels
    panels = []
    # 400 high, so that on screens of every shape a card pushed up out of
    # the medium banner's way still stays below the small one.
    card_rect = place((0.5, 0.5), (0, 0), (640, 400))

    panels.append(node("InstructionPannel", [fill()], [
        shade(),
        card("Card", card_rect, CREAM, RED, "EMERGENCY!", children=[
            node("InstructionText", [place((0.5, 1), (0, -96), (580, 176)), text("Listen to the call, then press PLAY.", 28, INK, fit=True)]),
            tap_button("PlayButton", "PLAY", place((0.5, 0), (0, 28), (280, 88)), GREEN, [game("GamePlay")],
                       key=PANEL_KEY, ink=WHITE, size=44),
        ]),
    ], active=False))

    panels.append(node("Workingpannel", [fill(), {"type": "OffWorkingPanel"}], [
        card("Card", place((0.5, 0.5), (0, 60), (560, 220)), WHITE, GREEN, "WELL DONE!",
             "Great work, hero! Next step coming up.", 26, buttons=False, children=[
                 node("Star" + str(i), [place((0.5, 0), (x, 18), (28, 28)), image(WHITE, "circle:" + GOLD, catches=False)])
                 for i, x in enumerate((-50, 0, 50))]),
    ], active=False))

    home = tap_button("HomeButton", "HOME", place((0.5, 0), (-200, 30), (170, 80)), SLATE, [result("MainMenu")],
                      key=BACK_KEY, ink=WHITE, size=32)
    restart_left = tap_button("RestartButton", "RESTART", place((0.5, 0), (0, 30), (190, 80)), ORANGE,
                              [result("GameRestart")], key=RESTART_KEY, size=30)
    hide_pause = {"type": "OffOnObjects", "fields": {"objects": ["HUD/PauseButton"]}}

    # What the player earned and how long it took, written when the panel opens.
    summary = {"type": "ResultSummary", "fields": {
        "coinsText": "HudPanels/Complete_Pannel/Card/Coins/Value",
        "timeText": "HudPanels/Complete_Pannel/Card/Time/Value"}}

    def stat(name, caption, x):
        return node(name, [place((0.5, 0), (x, 114), (250, 64)), image("#1d355714", catches=False)], [
            node("Caption", [place((0.5, 1), (0, -2), (240, 24)), text(caption, 18, SLATE)]),
            node("Value", [place((0.5, 0), (0, 2), (240, 38)), text("", 30, INK)])])

    panels.append(node("Complete_Pannel", [fill(), hide_pause, summary], [
        shade(),
        card("Card", card_rect, CREAM, GREEN, "LEVEL COMPLETE!", "The patient is safe. Great job, hero!", 30, children=[
            stat("Coins", "COINS EARNED", -135), stat("Time", "TIME TAKEN", 135),
            copy.deepcopy(home), copy.deepcopy(restart_left),
            tap_button("NextButton", "NEXT", place((0.5, 0), (200, 30), (170, 80)), GREEN, [result("Next")],
                       key=PANEL_KEY, ink=WHITE, size=34),
        ]),
    ], active=False))

    # Why the level failed, written when the panel opens.
    reason = {"type": "FailReason", "fields": {"reasonText": "HudPanels/Fail_Pannel/Card/Reason"}}
    panels.append(node("Fail_Pannel", [fill(), copy.deepcopy(hide_pause), reason], [
        shade(),
        card("Card", card_rect, CREAM, RED, "MISSION FAILED", "Don't give up, hero. Try again!", 30, children=[
            node("Reason", [place((0.5, 0), (0, 120), (560, 50)), text("", 30, RED, fit=True)]),
            tap_button("HomeButton", "HOME", place((0.5, 0), (-110, 30), (170, 80)), SLATE, [result("MainMenu")],
                       key=BACK_KEY, ink=WHITE, size=32),
            tap_button("RestartButton", "RESTART", place((0.5, 0), (110, 30), (190, 80)), ORANGE,
                       [result("GameRestart")], key=RESTART_KEY, size=30, keys=[PANEL_KEY]),
        ]),
    ], active=False))

    # Escape closes the pause panel, so its HOME has no key of its own.
    pause_home = tap_button("HomeButton", "HOME", place((0.5, 0), (-200, 30), (170, 80)), SLATE, [result("MainMenu")],
                            ink=WHITE, size=32)
    panels.append(node("Pause_Pannel", [fill(), copy.deepcopy(hide_pause)], [
        shade(),
        card("Card", card_rect, CREAM, NAVY, "PAUSED", "The clock has stopped. Take a breath.", 30, children=[
            pause_home, copy.deepcopy(restart_left),
            tap_button("ResumeButton", "RESUME", place((0.5, 0), (200, 30), (170, 80)), GREEN, [result("Resume")],
                       key=PANEL_KEY, ink=WHITE, size=30, keys=[BACK_KEY]),
        ]),
    ], active=False))

    # Shown when the player leaves the level or resumes; it goes by itself.
    panels.append(node("LoadingText", [place((0.5, 0.5), (0, 0), (360, 84)), image("#1d3557e8", catches=False),
                                       {"type": "OffThis", "fields": {"time": 1.0}}],
                       [node("Label", [fill(), text("LOADING...", 40, WHITE)])], active=False))

    hud_panels = node("HudPanels", [{"type": "RectTransform"}, {"type": "Canvas", "fields": {"sortingOrder": 10}}],
                      panels)

    # A short dark fade over changes of scene state; it lets every tap through.
    fade = node("HudFade", [{"type": "RectTransform"}, {"type": "Canvas", "fields": {"sortingOrder": 20}}], [
        node("fadingPanel", [fill(), image("#000000b0", catches=False), {"type": "OffThis", "fields": {"time": 0.6}}],
             active=False)])

    # Where the ambulance took off, on the ground and on the minimap.
    take_off_spot = node("TakeOffSpot", [{"type": "MapMarker", "fields": {
        "icon": "ambulance", "color": GOLD, "size": 1.2, "clampToBorder": True}}], [
        node("Ring", [{"type": "MeshFilter", "fields": {"mesh": "cylinder"}},
                      {"type": "MeshRenderer", "fields": {"material": {"color": GOLD, "shader": "Unlit"}}}],
             layer=ZONES_LAYER)], active=False, layer=ZONES_LAYER)
    take_off_spot["children"][0]["position"] = [0, 0.05, 0]
    take_off_spot["children"][0]["scale"] = [4, 0.05, 4]

    objects = [hud, hud_panels, fade, take_off_spot]

    action_fields = {field: "HUD/ActionButtons/" + field for field, *_ in TAPPED_ACTIONS + HELD_ACTIONS}
    refs = {
        "GameManager": dict({
            "ambulanceBt": "HUD/SirenButton/Lamp",
            "instrumentBt": "HUD/ActionButtons/PickInstrument/Icon",
            "soundOn": SIREN_ON,
            "soundOff": SIREN_OFF,
            "instrumentImg": CUTTER_ICON,
            "VehicleCanvas": "HUD/VehicleCanvas",
            "VehicleMinimap": "HUD/VehicleMinimap",
            "PlayerCanvas": "HUD/PlayerCanvas",
            "TouchPad": "HUD/TouchPad",
            "InstructionPannel": "HudPanels/InstructionPannel",
            "Workingpannel": "HudPanels/Workingpannel",
            "InstructionText": "HudPanels/InstructionPannel/Card/InstructionText",
            "WorkingText": "HUD/StepLine/StepText",
            "fadingPanel": "HudFade/fadingPanel",
            "ParkingImage": "HUD/ParkingImage",
            "skipbutton": "HUD/SkipButton",
        }, **action_fields),
        "Ui_Handler": {
            "Complete_Pannel": "HudPanels/Complete_Pannel",
            "Fail_Pannel": "HudPanels/Fail_Pannel",
            "Pause_Pannel": "HudPanels/Pause_Pannel",
            "LoadingText": "HudPanels/LoadingText",
            "Banner": "HUD/Banner",
            "levelNo": "HUD/LevelPlate/LevelText",
        },
        "FlyingCarController": {
            "GroundControls": ["HUD/VehicleCanvas"],
            "FlyControls": ["HUD/FlyControls", "TakeOffSpot"],
            "FlyButton": "HUD/VehicleCanvas/FlyButton",
            "GroundButton": "HUD/FlyControls/GroundButton",
        },
        "CheckForMode": {
            "pauseBt": "HUD/PauseButton",
            "timer": "HUD/TimerPlate",
            # Rescue-only parts of the HUD (all shown at the start of a
            # level): add them to the world's own cityJungle list.
            "cityJungle": ["HUD/SkipButton", "HUD/SirenButton", "HUD/MusicButton", "HUD/StepLine",
                           "HUD/ActionButtons"],
        },
        "VehilcePlacedInCityScript": {"WatchVideoPanel": watch},
        "AmbulanceLevels": {"CallButton": "HUD/CallButton"},
    }
    return objects, refs


# ------------------------------------------------------- scratch scene

def _find(objects, path):
    parts = path.split("/")
    level = objects
    found = None
    for part in parts:
        found = next((o for o in level if o.get("name") == part), None)
        if found is None:
            raise SystemExit("hud.py: --show: no object " + repr(path))
        level = found.get("children", [])
    return found


def scratch_scene(shown=()):
    """The HUD on stand-ins of the three controllers it calls, with a camera
    and a floor, for looking at the HUD alone."""
    objects, refs = build()
    for path in shown:
        _find(objects, path)["active"] = True
    stand_ins = [
        {"name": "GameManager", "components": [{"type": "GameManager", "enabled": False,
                                                 "fields": refs["GameManager"]}]},
        {"name": "Ui_Handler", "components": [{"type": "Ui_Handler", "fields": refs["Ui_Handler"]}]},
        {"name": "FlyingCarController", "components": [{"type": "FlyingCarController",
                                                         "fields": refs["FlyingCarController"]}]},
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 6, -12], "rotation": [20, 0, 0],
         "components": [{"type": "Camera"}]},
        {"name": "Floor", "scale": [60, 1, 60], "components": [
            {"type": "MeshFilter", "fields": {"mesh": "plane"}},
            {"type": "MeshRenderer", "fields": {"material": "Grass"}}]},
        {"name": "SoundManager", "components": [{"type": "SoundManager", "fields": {
            "mainAudioSource": "SoundManager/Music", "sfxAudioSource": "SoundManager/Sfx",
            "uiButtonClick": "ButtonClick"}}],
         "children": [{"name": "Music", "components": [{"type": "AudioSource", "fields": {"playOnAwake": False}}]},
                      {"name": "Sfx", "components": [{"type": "AudioSource", "fields": {"playOnAwake": False}}]}]},
    ]
    return {"objects": stand_ins + objects}


def main(argv):
    if len(argv) < 2 or argv[1].startswith("-"):
        print("usage: hud.py OUT.json [--show Path,Path,...]", file=sys.stderr)
        return 2
    shown = []
    if "--show" in argv:
        i = argv.index("--show")
        if i + 1 >= len(argv):
            print("hud.py: --show needs a list of object paths", file=sys.stderr)
            return 2
        shown = [p for p in argv[i + 1].split(",") if p]
    with open(argv[1], "w") as f:
        f.write("// A scratch play scene: the HUD alone, written by tools/playscene/hud.py.\n")
        json.dump(scratch_scene(shown), f, indent=1)
        f.write("\n")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
