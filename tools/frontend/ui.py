"""Builders for the front end's flat user interface, laid out for 1280 x 720
(the canvases scale it to the window): panels, texts, buttons with a
pressed look, coin counters, lock covers and loading bars."""

UI_LAYER = 5

# The look: a night-blue sky, bright cards, a warm yellow for the main action.
NAVY = "#1d3557"
DEEP = "#0b132b"
INK = "#14213d"
CREAM = "#f1faee"
WHITE = "#ffffff"
RED = "#e63946"
GREEN = "#06a77d"
YELLOW = "#ffb703"
GOLD = "#ffd166"
ORANGE = "#f4a261"
BLUE = "#118ab2"
SKY = "#a8dadc"
SLATE = "#5c677d"
PURPLE = "#7b2cbf"
JUNGLE = "#2d6a4f"
SHADE = "#0b132bd0"
PLATE = "#0b132b99"

# The keys that tap buttons: the main action, and back / home.
MAIN_KEY = "Enter"
BACK_KEY = "Escape"

# Pictures, as the engine's texture patterns.
COIN = "circle:#ffd166"
BADGE = "circle:#ffffff"
SKY_GRADIENT = "gradient:#457b9d:#1d3557"


def place(anchor, pos, size, pivot=None):
    """A RectTransform at one point of its parent (anchor and pivot as
    fractions, 0,0 bottom-left; pos in layout pixels from that point)."""
    return {"type": "RectTransform", "fields": {
        "anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": list(pivot or anchor),
        "anchoredPosition": list(pos), "sizeDelta": list(size)}}


def fill(inset=0):
    """A RectTransform stretched over its parent."""
    return {"type": "RectTransform", "fields": {
        "anchorMin": [0, 0], "anchorMax": [1, 1], "anchoredPosition": [0, 0],
        "sizeDelta": [-2 * inset, -2 * inset]}}


CENTER = (0.5, 0.5)
TOP = (0.5, 1)
BOTTOM = (0.5, 0)
TOP_LEFT = (0, 1)
TOP_RIGHT = (1, 1)
BOTTOM_LEFT = (0, 0)
BOTTOM_RIGHT = (1, 0)


def image(color, sprite=None, catches=True, **more):
    fields = {"color": color}
    if sprite:
        fields["sprite"] = sprite
    if not catches:
        fields["raycastTarget"] = False
    fields.update(more)
    return {"type": "Image", "fields": fields}


def node(name, rect, components=(), children=(), active=True):
    o = {"name": name, "layer": UI_LAYER, "components": [rect] + list(components)}
    if not active:
        o["active"] = False
    if children:
        o["children"] = list(children)
    return o


def text(name, rect, words, size, color=WHITE, align="MiddleCenter", active=True):
    return node(name, rect, [{"type": "Text", "fields": {
        "text": words, "fontSize": size, "alignment": align, "color": color, "raycastTarget": False}}],
        active=active)


def picture(name, rect, color, sprite=None, active=True, children=()):
    """A drawn shape that lets taps through."""
    return node(name, rect, [image(color, sprite, catches=False)], children, active)


def call(target, operation, argument=None, component=None):
    """A button binding: `operation` on the object `target` (its component
    of the same name unless told)."""
    b = {"target": target, "component": component or target.split("/")[-1], "operation": operation}
    if argument is not None:
        b["argument"] = str(argument)
    return b


def click_sound():
    return call("SoundManager", "ButtonClickSound")


def button(name, rect, label, color, on_click, size=40, label_color=WHITE, key=None, active=True,
           interactable=True, children=(), on_press=None, sprite=None):
    """A button with its label; pressed it darkens, not tappable it greys.
    `key` lets a keyboard key tap it while it shows."""
    fields = {"onClick": [click_sound()] + list(on_click),
              "pressedColor": [0.72, 0.72, 0.72, 1], "disabledColor": [0.55, 0.55, 0.6, 1]}
    if on_press:
        fields["onPress"] = list(on_press)
    if not interactable:
        fields["interactable"] = False
    comps = [image(color, sprite), {"type": "Button", "fields": fields}]
    if key:
        comps.append({"type": "ButtonKey", "fields": {"key": key}})
    kids = []
    if label:
        kids.append(text("Label", fill(), label, size, label_color))
    kids += list(children)
    return node(name, rect, comps, kids, active)


def back_button(name, on_click, label="BACK", anchor=TOP_LEFT, pos=(30, -30), active=True):
    """The screen's way back: top left, tapped by Escape too."""
    return button(name, place(anchor, pos, (190, 76)), "< " + label, SLATE, on_click, size=34, key=BACK_KEY,
                  active=active)


def blocker(name, rect, color, children=(), active=True):
    """A cover that catches taps so nothing under it can be pressed (a
    button that can't be pressed)."""
    return node(name, rect, [image(color), {"type": "Button", "fields": {
        "interactable": False, "disabledColor": [1, 1, 1, 1]}}], children, active)


def lock_icon(name="LockIcon", rect=None, scale=1.0, active=True):
    """A padlock: shackle and body."""
    s = scale
    return picture(name, rect or place(CENTER, (0, 0), (80 * s, 96 * s)), "#00000000", active=active, children=[
        picture("Shackle", place((0.5, 1), (0, 0), (52 * s, 52 * s), (0.5, 1)), "#d9d9d9", "circle:#ffffff"),
        picture("ShackleHole", place((0.5, 1), (0, -12 * s), (28 * s, 30 * s), (0.5, 1)), "#1d3557"),
        picture("Body", place((0.5, 0), (0, 0), (80 * s, 58 * s), (0.5, 0)), GOLD),
        picture("Keyhole", place((0.5, 0), (0, 18 * s), (14 * s, 22 * s), (0.5, 0)), INK),
    ])


def coin_counter(name, text_name, anchor=TOP_RIGHT, pos=(-30, -30), prefix=""):
    """A coin and the balance beside it; the text object is `text_name`."""
    return picture(name, place(anchor, pos, (260, 76)), PLATE, children=[
        picture("Coin", place((0, 0.5), (12, 0), (54, 54), (0, 0.5)), GOLD, COIN, children=[
            text("Sign", fill(), "$", 34, "#b07d00")]),
        text(text_name, place((0, 0.5), (78, 0), (170, 60), (0, 0.5)), prefix + "0", 40, GOLD, "MiddleLeft"),
    ])


def ad_badge():
    """The small 'AD' tag on buttons that show a rewarded ad."""
    return picture("AdBadge", place((1, 1), (8, 8), (54, 30), (1, 1)), RED, children=[
        text("Label", fill(), "AD", 22, WHITE)])


def canvas(name, order, children, active=True):
    o = {"name": name, "layer": UI_LAYER,
         "components": [{"type": "RectTransform"}, {"type": "Canvas", "fields": {"sortingOrder": order}}],
         "children": list(children)}
    if not active:
        o["active"] = False
    return o


def background(color=NAVY, sprite=SKY_GRADIENT):
    return picture("Background", fill(), color if not sprite else WHITE, sprite)


def title(words, size=64, pos=(0, -40)):
    return text("Title", place(TOP, pos, (1100, 90), (0.5, 1)), words, size, CREAM)


def loading_bar(name, rect, label="LOADING"):
    """A bar whose fill grows (its Fill image is filled horizontally) and a
    percentage line; returns the object."""
    w, h = rect["fields"]["sizeDelta"]
    return node(name, rect, [], [
        text("Caption", place((0.5, 1), (0, 70), (w, 60), (0.5, 1)), label, 40, CREAM),
        picture("Track", fill(), "#ffffff33"),
        node("Fill", fill(4), [image(GREEN, "solid:#ffffff", catches=False, type="Filled",
                                     fillMethod="Horizontal", fillAmount=0.0)]),
        text("Percent", place((0.5, 0), (0, -56), (300, 50), (0.5, 0)), "0", 34, CREAM),
    ])


def underline(name="Highlight"):
    """A bar along a button's bottom edge: white, or yellow while it is the
    highlighted one."""
    return node(name, {"type": "RectTransform", "fields": {
        "anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "anchoredPosition": [0, 0],
        "sizeDelta": [0, 8]}}, [image(WHITE, catches=False)])


def frame(name, thickness=6, color="#ffd166", active=True):
    """A frame around its parent (four bars), drawn over it without hiding it."""
    t = thickness

    def bar(n, amin, amax, size, pivot):
        return node(n, {"type": "RectTransform", "fields": {
            "anchorMin": list(amin), "anchorMax": list(amax), "pivot": list(pivot), "anchoredPosition": [0, 0],
            "sizeDelta": list(size)}}, [image(color, catches=False)])
    return node(name, fill(), [], [
        bar("Top", (0, 1), (1, 1), (0, t), (0.5, 1)), bar("Bottom", (0, 0), (1, 0), (0, t), (0.5, 0)),
        bar("Left", (0, 0), (0, 1), (t, 0), (0, 0.5)), bar("Right", (1, 0), (1, 1), (t, 0), (1, 0.5))],
        active=active)
