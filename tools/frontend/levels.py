"""Scene 2, "Level_Selection": the mode screen (City, Jungle and Mega Ramp,
the locked ones with their rewarded unlocks) and the three level lists of
ten levels each, with lock covers that catch taps, the marker of the level
to play, highlights and the rewarded unlock of the first locked level."""

from . import common, ui
from .ui import CENTER, place, fill

CANVAS = "LevelCanvas"
MODES = CANVAS + "/ModeList"
LISTS = CANVAS + "/LevelLists"
LS = "LevelSelection"
MS = "ModeSelection"

# (list object, title, rewarded request on LevelSelection, colour of its cards)
LIST_INFO = [
    ("CityLevels", "CITY", "rewardedforCitylevel", ui.BLUE),
    ("JungleLevels", "JUNGLE", "rewardedforJunglelevel", ui.JUNGLE),
    ("RampLevels", "MEGA RAMP", "rewardedforMegaRamplevel", ui.PURPLE),
]

CARD_W, CARD_H, STEP, ROW_X = 150, 220, 165, 40


def scene_icon(kind):
    """A small picture of the mode on its card: streets, trees or a ramp."""
    kids = []
    if kind == 1:
        for i, (w, h) in enumerate([(60, 110), (70, 150), (50, 90), (64, 130)]):
            x = -100 + i * 66
            kids.append(ui.picture("Block%d" % i, place((0.5, 0), (x, 10), (w, h), (0.5, 0)), "#f1faee",
                                   children=[ui.picture("Window", place((0.5, 1), (0, -16), (w - 24, 14), (0.5, 1)),
                                                        "#118ab2")]))
        kids.append(ui.picture("Ambulance", place((0.5, 0), (0, 0), (110, 40), (0.5, 0)), ui.WHITE, children=[
            ui.picture("Cross", place(CENTER, (0, 0), (18, 18)), ui.RED)]))
    elif kind == 2:
        for i, x in enumerate([-100, -20, 60, 120]):
            kids.append(ui.picture("Trunk%d" % i, place((0.5, 0), (x, 10), (16, 70), (0.5, 0)), "#8d5524"))
            kids.append(ui.picture("Crown%d" % i, place((0.5, 0), (x, 60), (80, 80), (0.5, 0)), "#52b788", ui.BADGE))
    else:
        for i in range(5):
            kids.append(ui.picture("Step%d" % i, place((0, 0), (20 + i * 50, 10), (50, 20 + i * 26), (0, 0)),
                                   "#ffb703"))
        kids.append(ui.picture("Car", place((0, 0), (190, 136), (70, 30), (0, 0)), ui.RED))
    return ui.picture("Icon", fill(), "#00000000", children=kids)


def mode_card(name, x, label, line, color, mode, locked=None):
    """A mode button; a locked one has its lock cover (which catches taps)
    with the two rewarded unlocks, and a 'NEW' badge it shows once open."""
    kids = [
        ui.picture("Picture", place((0.5, 1), (0, -20), (290, 190), (0.5, 1)), ui.WHITE, "gradient:#0b132b:%s" % color,
                   children=[scene_icon(mode)]),
        ui.text("Name", place((0.5, 0), (0, 90), (320, 60), (0.5, 0)), label, 48, ui.WHITE),
        ui.text("Line", place((0.5, 0), (0, 40), (320, 40), (0.5, 0)), line, 26, ui.SKY),
    ]
    if locked:
        cover_path, what, opens = locked
        kids.append(ui.picture("New", place((1, 1), (10, 10), (110, 44), (1, 1)), ui.RED, active=False,
                               children=[ui.text("Label", fill(), "OPEN!", 26, ui.WHITE)]))
        kids.append(ui.blocker("Lock", fill(), ui.SHADE, children=[
            ui.text("Name", place((0.5, 1), (0, -20), (320, 60), (0.5, 1)), label, 44, ui.WHITE),
            ui.lock_icon(rect=place((0.5, 1), (0, -90), (70, 84), (0.5, 1)), scale=0.875),
            ui.text("Opens", place((0.5, 1), (0, -184), (320, 50), (0.5, 1)), opens, 24, ui.CREAM),
            ui.button("PlayOnce", place((0.5, 0), (0, 104), (300, 66), (0.5, 0)), "PLAY ONCE", ui.ORANGE,
                      [ui.call(MS, "ShowRewardedLockOne" + what)], size=30, children=[ui.ad_badge()]),
            ui.button("UnlockForGood", place((0.5, 0), (0, 24), (300, 66), (0.5, 0)), "UNLOCK", ui.GREEN,
                      [ui.call(MS, "ShowRewardedLockTwo" + what)], size=30, children=[ui.ad_badge()]),
        ]))
    return ui.button(name, place(CENTER, (x, -40), (340, 420)), None, color, [ui.call(MS, "OnClick", mode)],
                     interactable=locked is None, children=kids)


def mode_list():
    return ui.node("ModeList", fill(), [], [
        ui.title("CHOOSE A MODE", 60, (0, -36)),
        ui.back_button("BackButton", [ui.call(MS, "GotoMenu")], "MENU"),
        mode_card("CityMode", -380, "CITY", "10 rescues in the streets", ui.BLUE, 1),
        mode_card("JungleMode", 0, "JUNGLE", "10 rescues in the wild", ui.JUNGLE, 2,
                  (MODES + "/JungleMode/Lock", "Jungle", "Opens at Mega Ramp level 5")),
        mode_card("RampMode", 380, "MEGA RAMP", "10 stunt courses", ui.PURPLE, 3,
                  (MODES + "/RampMode/Lock", "Ramp", "Opens at City level 5")),
        ui.button("NextButton", place((0.5, 0), (0, 20), (300, 76), (0.5, 0)), "CONTINUE", ui.YELLOW,
                  [ui.call(MS, "next")], size=36, label_color=ui.INK, active=False),
    ])


def level_button(list_name, i, color, request):
    """Level i of a list: number, caption, then by child position the lock
    cover (2, with the rewarded unlock named after the level), the marker of
    the level to play (3) and the highlight (4)."""
    path = "%s/%s/Row/Level%d" % (LISTS, list_name, i + 1)
    lock = ui.blocker("Lock", fill(), "#0b132bb0", children=[
        ui.lock_icon(rect=place((0.5, 1), (0, -40), (56, 68), (0.5, 1)), scale=0.7),
        ui.button(str(i), place((0.5, 0), (0, 14), (130, 56), (0.5, 0)), "OPEN", ui.ORANGE,
                  [ui.call(LS, request)], size=26, children=[ui.ad_badge()], active=(i == 1)),
    ])
    marker = ui.picture("Marker", place((0.5, 0), (0, -34), (130, 40), (0.5, 0)), ui.YELLOW, active=False,
                        children=[ui.text("Label", fill(), "PLAY", 28, ui.INK)])
    highlight = ui.frame("Highlight", active=False)
    return path, {
        "name": "Level%d" % (i + 1), "layer": ui.UI_LAYER,
        "components": [place((0, 0.5), (ROW_X + i * STEP, 0), (CARD_W, CARD_H), (0, 0.5)),
                       ui.image(color),
                       {"type": "Button", "fields": {
                           "onClick": [ui.click_sound(), ui.call(LS, "Level_Selection", i)],
                           "onPress": [ui.call(LS, "ButtonHighlighters", i)],
                           "pressedColor": [0.72, 0.72, 0.72, 1]}},
                       {"type": "ScalePulse", "enabled": False, "fields": {"amplitude": 1.08, "period": 1.0}}],
        "children": [
            ui.text("Number", place(CENTER, (0, 20), (CARD_W, 100)), str(i + 1), 80, ui.WHITE),
            ui.text("Caption", place((0.5, 1), (0, -10), (CARD_W, 40), (0.5, 1)), "LEVEL", 26, ui.SKY),
            lock, marker, highlight]}


def level_list(index):
    name, label, request, color = LIST_INFO[index]
    paths, buttons = [], []
    for i in range(10):
        path, b = level_button(name, i, color, request)
        paths.append(path)
        buttons.append(b)
    row = ui.node("Row", place((0, 0.5), (0, -10), (ROW_X * 2 + 10 * STEP, CARD_H), (0, 0.5)), [], buttons)
    panel = {
        "name": name, "layer": ui.UI_LAYER, "active": False,
        "components": [fill(), {"type": "ForLevelsUnlock", "fields": {"levelSelection": LS}}],
        "children": [
            ui.title(label + " - CHOOSE A LEVEL", 56, (0, -36)),
            ui.back_button("BackButton", [ui.call(MS, "Back_Btn"), ui.call("ListBack", "Switch",
                                                                             component="PanelSwitch")], "MODES"),
            row,
            ui.button("ScrollLeft", place((0.5, 0), (-90, 60), (140, 80), (0.5, 0)), "<", ui.SLATE,
                      [ui.call("LevelsScrollPosition", "ScrollLeft")], size=48),
            ui.button("ScrollRight", place((0.5, 0), (90, 60), (140, 80), (0.5, 0)), ">", ui.SLATE,
                      [ui.call("LevelsScrollPosition", "ScrollRight")], size=48),
        ]}
    return panel, paths


def build():
    lists, level_paths = [], []
    for i in range(3):
        panel, paths = level_list(i)
        lists.append(panel)
        level_paths += paths
    canvas = ui.canvas(CANVAS, 0, [
        ui.background(),
        common.skyline(seed=8),
        mode_list(),
        ui.node("LevelLists", fill(), [], lists, active=False),
        ui.coin_counter("CoinCounter", "Coins"),
        ui.button("DoubleCoins", place((1, 1), (-30, -120), (260, 76), (1, 1)), "2X COINS", ui.GREEN,
                  [ui.call(MS, "rewardedfor2xCoins")], size=34, children=[ui.ad_badge()]),
    ])
    list_paths = [LISTS + "/" + info[0] for info in LIST_INFO]

    def rewarded(index):
        return ["%s/Lock/%d" % (p, i) for i, p in enumerate(level_paths[index * 10:index * 10 + 10])]

    objects = [
        common.ad_manager(),
        common.flat_camera(),
        {"name": MS, "components": [{"type": "ModeSelection", "fields": {
            "modeSelection": MODES, "ambulanceLevels": LISTS, "levels": list_paths,
            "modesBt": [{"path": MODES + "/" + m, "component": "Button"} for m in ("CityMode", "JungleMode", "RampMode")],
            "JungleModeLock": MODES + "/JungleMode/Lock", "JungleModeObject": MODES + "/JungleMode/New",
            "RampModeLock": MODES + "/RampMode/Lock", "RampModeObject": MODES + "/RampMode/New",
            "Next_Btn": MODES + "/NextButton"}}]},
        {"name": LS, "components": [{"type": "LevelSelection", "fields": {
            "Levels": level_paths,
            "buttonHighlights": [p + "/Highlight" for p in level_paths],
            "rewadedBtnsForCityLevel": rewarded(0),
            "RewadedBtnsForJungleLevel": rewarded(1),
            "RewadedBtnsforMegaRampLevel": rewarded(2),
            "coinsText": {"path": CANVAS + "/CoinCounter/Coins", "component": "Text"}}}]},
        {"name": "LevelsScrollPosition", "components": [{"type": "LevelsScrollPosition", "fields": {
            "content": LISTS + "/CityLevels/Row",
            "content2": [LISTS + "/JungleLevels/Row", LISTS + "/RampLevels/Row"],
            "scrollStep": 500, "scrollRange": 1000}}]},
        # Back from a level list: the lists go, the modes come, and the mode
        # screen starts its visit over so another mode can be chosen.
        {"name": "ListBack", "components": [{"type": "PanelSwitch", "fields": {
            "hide": [LISTS] + list_paths, "show": [MODES], "restart": [MS]}}]},
        # The level screen shows the custom small banner at the bottom
        # (LevelSelection asks for it); ShowAds marks the screen as one with ads.
        common.behaviour("ShowAds", "ShowAds"),
        canvas,
        common.sound_manager("MusicMenu"),
    ]
    return {"objects": objects}
