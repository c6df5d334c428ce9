"""Scene 3, "Cars_Selection": the ambulance screen (City and Jungle) and the
stunt car screen (Mega Ramp), of which CheckForSelection switches on one.
The vehicles stand on a turntable in a small showroom, the camera circles
them; the controls step through the models, show the price and the lock,
buy, unlock by a rewarded ad, double the coins and select."""

from . import common, ui
from .ui import CENTER, place, fill

AMBULANCE_PRICES = [0, 2500, 5000, 9000]
STUNT_PRICES = [0, 500, 1000, 1500, 2500, 3500, 5000, 6500, 8000, 10000, 12500, 15000]


def mesh(name, shape, pos, scale, material, rot=None, color=None):
    renderer = {"type": "MeshRenderer", "fields": {"material": material}}
    if color:
        renderer["fields"]["color"] = color
    o = {"name": name, "position": list(pos), "scale": list(scale),
         "components": [{"type": "MeshFilter", "fields": {"mesh": shape}}, renderer]}
    if rot:
        o["rotation"] = list(rot)
    return o


def holders(group, templates):
    """The model holders (Cars_Model), filled from the templates by the screen."""
    return {"name": group, "active": False, "position": [0, 0.45, 0],
            "children": [{"name": "Model%d" % i, "active": False} for i in range(len(templates))]}


def showroom(ambulances, stunts):
    pillars = []
    for i in range(8):
        import math
        a = i * math.pi / 4
        x, z = round(13 * math.cos(a), 3), round(13 * math.sin(a), 3)
        color = [ui.RED, ui.YELLOW, ui.BLUE, ui.GREEN][i % 4]
        pillars.append(mesh("Pillar%d" % i, "box", (x, 3, z), (1.2, 6, 1.2), "Concrete", color=color))
        pillars.append(mesh("Lamp%d" % i, "sphere", (x, 6.4, z), (1.0, 1.0, 1.0), "HeadLight"))
    return {"name": "Showroom", "children": [
        mesh("Floor", "box", (0, -0.1, 0), (40, 0.2, 40), "Concrete", color="#3a4a6b"),
        {"name": "Turntable", "children": [
            mesh("Disc", "cylinder", (0, 0.15, 0), (8, 0.3, 8), "Chrome", color="#d9dde6"),
            mesh("Rim", "cylinder", (0, 0.05, 0), (8.6, 0.1, 8.6), "SirenRed"),
            {"name": "Focus", "position": [0, 1.3, 0]},
            holders("AmbulanceModels", ambulances),
            holders("StuntModels", stunts)]},
        {"name": "Pillars", "children": pillars},
    ]}


def camera():
    return {"name": "Selection Camera", "tag": "MainCamera", "position": [0, 4.2, -12.5],
            "components": [
                {"type": "Camera", "fields": {"clearFlags": "SolidColor", "backgroundColor": "#1d3557",
                                              "fieldOfView": 50, "nearClipPlane": 0.3, "farClipPlane": 200}},
                {"type": "AudioListener"},
                {"type": "SelectionCam", "fields": {"target": "Showroom/Turntable/Focus", "speed": 1.5}}]}


def controls(screen, kind):
    """The screen's controls (_Canvas), hidden until the showcase ends."""
    s = screen
    if kind == "ambulance":
        title, unlock, double = "CHOOSE YOUR AMBULANCE", "rewardedforAmbulance", "rewardedfor2xCoinsAmb"
    else:
        title, unlock, double = "CHOOSE YOUR STUNT CAR", "rewardedforCars", "rewardedfor2xCoinsCars"
    comp = "Cars_Selection" if kind == "ambulance" else "Stunts_CarSelection"
    return ui.node("Controls", fill(), [], [
        ui.title(title, 56, (0, -30)),
        ui.back_button("BackButton", [ui.call(s, "BackBt", component=comp)], "LEVELS"),
        ui.coin_counter("CoinCounter", "Cash", prefix="$ "),
        ui.button("DoubleCoins", place((1, 1), (-30, -120), (260, 76), (1, 1)), "2X COINS", ui.GREEN,
                  [ui.call(s, double, component=comp)], size=34, children=[ui.ad_badge()]),
        ui.button("Previous", place((0, 0.5), (40, 0), (110, 150), (0, 0.5)), "<", ui.SLATE,
                  [ui.call(s, "PreviousModleBtn", component=comp)], size=72),
        ui.button("Next", place((1, 0.5), (-40, 0), (110, 150), (1, 0.5)), ">", ui.SLATE,
                  [ui.call(s, "NextModleBtn", component=comp)], size=72),
        # As for a vehicle owned (the chosen one always is) until the first step.
        ui.lock_icon("LockImage", place(CENTER, (0, 210), (80, 96)), active=False),
        ui.picture("PricePlate", place((0.5, 0), (0, 150), (300, 70), (0.5, 0)), ui.PLATE, children=[
            ui.picture("Coin", place((0, 0.5), (16, 0), (48, 48), (0, 0.5)), ui.GOLD, ui.COIN),
            ui.text("Price", place((0, 0.5), (80, 0), (200, 60), (0, 0.5)), "0", 40, ui.GOLD, "MiddleLeft")]),
        ui.button("BuyButton", place((0.5, 0), (-170, 40), (300, 96), (0.5, 0)), "BUY", ui.YELLOW,
                  [ui.call(s, "buy_Cars", component=comp)], size=48, label_color=ui.INK, active=False),
        ui.button("UnlockButton", place((0.5, 0), (170, 40), (300, 96), (0.5, 0)), "UNLOCK FREE", ui.ORANGE,
                  [ui.call(s, unlock, component=comp)], size=34, children=[ui.ad_badge()], active=False),
        ui.button("SelectButton", place((0.5, 0), (0, 40), (360, 100), (0.5, 0)), "SELECT", ui.GREEN,
                  [ui.call(s, "Cars_Selected", component=comp)], size=52, key=ui.MAIN_KEY),
        ui.picture("LowCash", place(CENTER, (0, -40), (560, 80)), ui.RED, active=False, children=[
            ui.text("Label", fill(), "NOT ENOUGH COINS", 40, ui.WHITE)]),
    ], active=False)


def loading_panel(screen):
    """The cover after the choice, up until the play scene loads. Its
    progress bar (LoadingDelayBottomBannar) puts the medium banner up at the
    top left while it fills and leaves it up; when it is full it closes, and
    the sponsored card beside it goes with it (Ondisableloadingnative)."""
    path = screen + "/Canvas/Loading"
    bar = ui.loading_bar("Bar", place(CENTER, (0, 0), (560, 36)), "PREPARING THE LEVEL")
    return ui.blocker("Loading", fill(), ui.SHADE, active=False, children=[
        ui.text("Line", place(CENTER, (0, 200), (1100, 80)), "GET READY, HERO!", 60, ui.GOLD),
        ui.node("Dots", place(CENTER, (0, 130), (320, 26)), [
            ui.image(ui.GOLD, "stripes:#ffd166:#0b132b:6", catches=False),
            {"type": "ShowSwap", "fields": {"img": path + "/Dots",
                                            "sprites": ["stripes:#0b132b:#ffd166:6", "stripes:#ffd166:#0b132b:6"]}}]),
        ui.node("Progress", place(CENTER, (0, -40), (560, 120)), [
            {"type": "LoadingDelayBottomBannar", "fields": {
                "SliderBar": {"path": path + "/Progress/Bar/Fill", "component": "Image"},
                "loadingText": {"path": path + "/Progress/Bar/Percent", "component": "Text"},
                "IsMediumRactangle": True, "IsMediumOnPanel": True}},
            {"type": "Ondisableloadingnative", "fields": {"native": path + "/Native"}}], [bar]),
        ui.picture("Native", place((0.5, 0), (0, 40), (520, 110), (0.5, 0)), ui.PLATE, children=[
            ui.text("Tag", place((0, 1), (10, -6), (140, 30), (0, 1)), "SPONSORED", 20, ui.SKY, "UpperLeft"),
            ui.text("Line", place(CENTER, (0, -8), (500, 50)), "MORE HERO GAMES ON THE STORE", 28, ui.CREAM)]),
    ])


def reward_loading(screen):
    """The stunt screen's own rewarded loading panel."""
    path = screen + "/Canvas/RewardLoading"
    bar = ui.loading_bar("Bar", place(CENTER, (0, -20), (640, 44)), "LOADING YOUR REWARD")
    return ui.node("RewardLoading", fill(), [
        ui.image(ui.SHADE),
        {"type": "Button", "fields": {"interactable": False, "disabledColor": [1, 1, 1, 1]}},
        {"type": "LoadingDelay", "fields": {
            "SliderBar": {"path": path + "/Bar/Fill", "component": "Image"},
            "loadingText": {"path": path + "/Bar/Percent", "component": "Text"},
            "IsRewardVideo": True}}], [bar], active=False)


def screen(name, kind, templates, prices):
    comp = "Cars_Selection" if kind == "ambulance" else "Stunts_CarSelection"
    group = "AmbulanceModels" if kind == "ambulance" else "StuntModels"
    c = name + "/Canvas/Controls"
    fields = {
        "Cars_Model": ["Showroom/Turntable/%s/Model%d" % (group, i) for i in range(len(templates))],
        "modelTemplates": templates, "prices": prices,
        "CarsBuy": c + "/BuyButton", "Selectbtn": c + "/SelectButton", "LockImage": c + "/LockImage",
        "rewardedButton": c + "/UnlockButton", "LowCashText": c + "/LowCash",
        "cash": {"path": c + "/CoinCounter/Cash", "component": "Text"},
        "CashRequired": {"path": c + "/PricePlate/Price", "component": "Text"},
        "Loading": name + "/Canvas/Loading", "_Canvas": c}
    kids = [controls(name, kind), loading_panel(name)]
    if kind == "stunt":
        fields["loadingrewarded"] = name + "/Canvas/RewardLoading"
        kids.append(reward_loading(name))
    return {"name": name, "active": False, "components": [{"type": comp, "fields": fields}],
            "children": [ui.canvas("Canvas", 0, kids)]}


def build():
    ambulances = ["Ambulance%d" % i for i in range(4)]
    stunts = ["StuntCar%d" % i for i in range(12)]
    objects = [
        common.ad_manager(),
        camera(),
        {"name": "Directional Light", "rotation": [50, 30, 0],
         "components": [{"type": "Light", "fields": {"type": "Directional", "intensity": 1.15}}]},
        showroom(ambulances, stunts),
        {"name": "CheckForSelection", "components": [{"type": "CheckForSelection", "fields": {
            "ambulanceThings": ["AmbulanceScreen", "Showroom/Turntable/AmbulanceModels"],
            "carsThings": ["StuntScreen", "Showroom/Turntable/StuntModels"]}}]},
        screen("AmbulanceScreen", "ambulance", ambulances, AMBULANCE_PRICES),
        screen("StuntScreen", "stunt", stunts, STUNT_PRICES),
        # The vehicle screens show no native ads.
        common.behaviour("HideNative", "HideNative"),
        common.sound_manager("MusicMenu"),
    ]
    return {"objects": objects}
