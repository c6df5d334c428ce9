"""Scene 1, the main menu: the balance, PLAY on to the modes, the rewarded
coin gift, the quick rating row under PLAY (MainMenuScript), the rating card
of YOUR STARS (RateUs, which takes the cross-promotion banner down while it
shows), the store, more-games and privacy pages, the privacy options button,
a cross-promotion card with a link to all the maker's games, the exit dialog
(with its feedback stars) and the loading cover of the menu's first seconds."""

from . import common, ui
from .ui import CENTER, place, fill

H = "MainMenuHandler"
CANVAS = "MenuCanvas"
PANEL = CANVAS + "/MainMenuPanal"

# The menu's buttons in highlight order (MainMenuHandler.buttonHighlights).
SIDE_BUTTONS = [
    # name, label, colour, operation on the handler
    ("RateButton", "RATE US", "#118ab2", "RateUs"),
    ("MoreGamesButton", "MORE GAMES", "#7b2cbf", "MoreGames"),
    ("PrivacyButton", "PRIVACY", "#5c677d", "Privacy"),
]


def coin_gift():
    return ui.button("FreeCoinsButton", place((1, 1), (-30, -120), (260, 84), (1, 1)), "+100 COINS", ui.GREEN,
                     [ui.call(H, "rewardedforCoins")], size=32, children=[ui.ad_badge(), ui.underline()],
                     on_press=[ui.call(H, "ButtonHighlighters", 1)])


def main_panel():
    kids = [
        ui.button("PlayButton", place(CENTER, (0, -40), (400, 130)), "PLAY", ui.YELLOW,
                  [ui.call(H, "MenuPlayBt")], size=66, label_color=ui.INK, key=ui.MAIN_KEY, children=[ui.underline()],
                  on_press=[ui.call(H, "ButtonHighlighters", 0)]),
        coin_gift(),
    ]
    for i, (name, label, color, op) in enumerate(SIDE_BUTTONS):
        kids.append(ui.button(name, place((0, 0), (30 + i * 290, 30), (270, 80), (0, 0)), label, color,
                              [ui.call(H, op)], size=30, children=[ui.underline()], on_press=[ui.call(H, "ButtonHighlighters", 2 + i)]))
    kids.append(ui.button("StarsButton", place((1, 0), (-30, 30), (270, 80), (1, 0)), "YOUR STARS", ui.ORANGE,
                          [ui.call("RateOpen", "Switch", component="PanelSwitch")], size=30, children=[ui.underline()],
                          on_press=[ui.call(H, "ButtonHighlighters", 5)]))
    # The cut scene gallery: every City opening to watch again.
    kids.append(ui.button("CutScenesButton", place((1, 0), (-30, 130), (270, 80), (1, 0)), "CUT SCENES", ui.SLATE,
                          [ui.call("GalleryLink", "Go", "CutScenes", component="SceneLink")], size=30,
                          children=[ui.underline()]))
    kids.append(ui.button("ExitButton", place((0, 1), (30, -30), (190, 76), (0, 1)), "EXIT", ui.RED,
                          [ui.call(H, "ExitBt")], size=34, key=ui.BACK_KEY, children=[ui.underline()],
                          on_press=[ui.call(H, "ButtonHighlighters", 6)]))
    kids.append(ui.button("PrivacyOptionsButton", place((0, 1), (240, -30), (300, 76), (0, 1)),
                          "PRIVACY OPTIONS", ui.SLATE, [ui.call("PrivacyOptions", "ShowPrivacyOptionsForm",
                                                                component="privacypanel")], size=28))
    kids.append(cross_promo())
    kids.append(all_games())
    kids.append(star_row())
    kids.append(tips())
    return ui.node("MainMenuPanal", fill(), [], kids, active=False)


def highlight_paths():
    names = ["PlayButton", "FreeCoinsButton"] + [b[0] for b in SIDE_BUTTONS] + ["StarsButton", "ExitButton"]
    return [{"path": PANEL + "/" + n + "/Highlight", "component": "Image"} for n in names]


PROMO_PICTURES = ["gradient:#ff006e:#3a0ca3", "gradient:#06d6a0:#118ab2", "gradient:#ffbe0b:#fb5607"]
PROMO_NAMES = ["HERO FIRE TRUCK", "HERO POLICE", "HERO HELI"]
PROMO_URLS = ["https://herorescue.example.org/games/fire-truck", "https://herorescue.example.org/games/police",
              "https://herorescue.example.org/games/heli"]


def cross_promo():
    """The maker's other games, a picture every 3 seconds; a tap opens the
    page of the one on show."""
    path = PANEL + "/CrossPromo"
    return ui.node("CrossPromo", place((0, 0.5), (30, 40), (300, 200), (0, 0.5)), [
        ui.image(ui.WHITE, PROMO_PICTURES[0]),
        {"type": "Button", "fields": {"onClick": [ui.click_sound(), ui.call(path, "GotoLink",
                                                                             component="SwapBannerImages")]}},
        {"type": "SwapBannerImages", "fields": {"sourceImg": path, "swapImges": PROMO_PICTURES,
                                                "urls": PROMO_URLS}}], [
        ui.text("Heading", place((0.5, 1), (0, -12), (290, 40), (0.5, 1)), "MORE HERO GAMES", 26, ui.WHITE),
        ui.picture("Car", place(CENTER, (0, -6), (150, 70)), "#ffffffcc", children=[
            ui.picture("WheelA", place((0, 0), (14, -18), (40, 40)), ui.INK, ui.BADGE),
            ui.picture("WheelB", place((1, 0), (-54, -18), (40, 40)), ui.INK, ui.BADGE)]),
        ui.text("Play", place((0.5, 0), (0, 10), (290, 40), (0.5, 0)), "TAP TO PLAY", 24, ui.GOLD),
    ])


# The setting that holds the maker's page of games (the game's own page
# while it is empty).
MORE_GAMES_KEY = "links.more_games"


def all_games():
    """A link under the cross-promotion card to the maker's page of games
    (CrossBannerCalling, bound with the setting that holds its address)."""
    path = PANEL + "/AllGamesButton"
    b = ui.button("AllGamesButton", place((0, 0.5), (55, -98), (250, 54), (0, 0.5)), "ALL HERO GAMES", ui.PURPLE,
                  [ui.call(path, "GotoLink", MORE_GAMES_KEY, component="CrossBannerCalling")], size=24)
    b["components"].append({"type": "CrossBannerCalling"})
    return b


STAR_ROW = PANEL + "/StarRow"


def star_row():
    """The quick rating under PLAY (MainMenuScript): star i lights stars
    0 to i; four or five offer SUBMIT, which opens the store page, fewer
    thank the player."""
    stars = []
    for i in range(5):
        stars.append(ui.button("Star%d" % i, place((0, 0.5), (150 + i * 72, 0), (62, 62)), None, "#ffffff55",
                               [ui.call(STAR_ROW, "ActivateStars", i, component="MainMenuScript")], sprite=ui.BADGE,
                               children=[ui.picture("Filled", place(CENTER, (0, 0), (50, 50)), ui.GOLD, ui.BADGE,
                                                    active=False)]))
    return ui.node("StarRow", place(CENTER, (0, -185), (660, 80)), [
        ui.image(ui.PLATE),
        {"type": "MainMenuScript", "fields": {
            "EmptyStars": [STAR_ROW + "/Star%d" % i for i in range(5)],
            "FilledStars": [STAR_ROW + "/Star%d/Filled" % i for i in range(5)],
            "submitButton": STAR_ROW + "/SubmitButton", "ThanksText": STAR_ROW + "/ThanksText"}}], [
        ui.text("Label", place((0, 0.5), (14, 0), (130, 60), (0, 0.5)), "LIKE IT?", 28, ui.GOLD, "MiddleLeft"),
    ] + stars + [
        ui.button("SubmitButton", place((1, 0.5), (-12, 0), (136, 60), (1, 0.5)), "SUBMIT", ui.GREEN,
                  [ui.call(H, "RateUs"), ui.call(STAR_ROW, "OnReset", component="MainMenuScript")], size=26,
                  active=False),
        ui.text("ThanksText", place((1, 0.5), (-12, 0), (136, 60), (1, 0.5)), "THANKS!", 28, ui.CREAM, active=False),
    ])


def tips():
    """Three badges that light one after another (MenuPanelsHandler)."""
    kids = []
    for i, (word, color) in enumerate([("RESCUE", ui.RED), ("DRIVE", ui.BLUE), ("FLY", ui.GREEN)]):
        kids.append(ui.picture("Tip%d" % i, place((0.5, 1), (0, -i * 70), (260, 60), (0.5, 1)), color, active=False,
                               children=[ui.text("Label", fill(), word, 32, ui.WHITE)]))
    return ui.node("Tips", place((1, 0.5), (-30, 40), (260, 200), (1, 0.5)), [
        {"type": "MenuPanelsHandler", "fields": {"panels": [PANEL + "/Tips/Tip%d" % i for i in range(3)]}}], kids)


def rate_panel():
    """The rating widget (RateUs): five stars; three or fewer thank the
    player, four or five offer the store page."""
    path = CANVAS + "/RatePanel"
    stars = []
    for i in range(5):
        stars.append(ui.button("Star%d" % i, place(CENTER, (-220 + i * 110, 20), (96, 96)), None, "#ffffff22",
                               [ui.call("RateUs", "GiveRating", i)], sprite=ui.BADGE,
                               children=[ui.picture("Lit", place(CENTER, (0, 0), (80, 80)), ui.GOLD, ui.BADGE)]))
    panel = ui.blocker("RatePanel", fill(), ui.SHADE, active=False, children=[
        ui.picture("Card", place(CENTER, (0, 0), (760, 440)), ui.NAVY, children=[
            ui.text("Heading", place((0.5, 1), (0, -30), (700, 60), (0.5, 1)), "DO YOU LIKE HERO RESCUE?", 40,
                    ui.GOLD)] + stars + [
            ui.button("ThanksBtn", place((0.5, 0), (0, 40), (320, 80), (0.5, 0)), "THANKS!", ui.GREEN,
                      [ui.call("RateClose", "Switch", component="PanelSwitch")], size=36),
            ui.button("VisitBtn", place((0.5, 0), (0, 40), (360, 80), (0.5, 0)), "RATE ON THE STORE", ui.YELLOW,
                      [ui.call("RateUs", "Visit")], size=32, label_color=ui.INK),
            ui.button("CloseButton", place((1, 1), (-16, -16), (70, 70), (1, 1)), "X", ui.RED,
                      [ui.call("RateClose", "Switch", component="PanelSwitch")], size=36, key=ui.BACK_KEY),
        ])])
    # While the card is up the cross-promotion banner behind it is taken
    # down (its rotation stops) and comes back when the card closes.
    panel["components"].append({"type": "Banner_Check", "fields": {"banners": [PANEL + "/CrossPromo"]}})
    return panel, [path + "/Card/Star%d/Lit" % i for i in range(5)]


def exit_panel():
    """The exit dialog, with the feedback stars."""
    path = CANVAS + "/ExitPanal"
    stars = []
    for i in range(5):
        stars.append(ui.button("Star%d" % i, place(CENTER, (-180 + i * 90, -10), (80, 80)), None, "#ffffff22",
                               [ui.call(path + "/Feedback", "starfeedback", i + 1, component="feedback")],
                               sprite=ui.BADGE,
                               children=[ui.picture("Lit", place(CENTER, (0, 0), (66, 66)), ui.GOLD, ui.BADGE)]))
    feedback = ui.node("Feedback", place(CENTER, (0, 10), (700, 170)), [
        {"type": "feedback", "fields": {
            "stars": [{"path": path + "/Feedback/Star%d/Lit" % i, "component": "Image"} for i in range(5)],
            "ok": path + "/Feedback/OkButton"}}], [
        ui.text("Heading", place((0.5, 1), (0, 0), (700, 44), (0.5, 1)), "RATE US BEFORE YOU GO", 30, ui.SKY)]
        + stars + [
        ui.button("OkButton", place((0.5, 0), (0, -60), (160, 56), (0.5, 0)), "OK", ui.GREEN,
                  [ui.call(path + "/Feedback", "Submitted", component="feedback")], size=30, active=False)])
    return ui.blocker("ExitPanal", fill(), ui.SHADE, active=False, children=[
        ui.picture("Card", place(CENTER, (0, 0), (820, 520)), ui.NAVY),
        ui.text("Heading", place(CENTER, (0, 190), (760, 70)), "LEAVING ALREADY?", 50, ui.GOLD),
        feedback,
        ui.button("NoButton", place(CENTER, (-170, -170), (280, 96)), "NO", ui.GREEN, [ui.call(H, "ExitNo")], size=44,
                  key=ui.BACK_KEY),
        ui.button("YesButton", place(CENTER, (170, -170), (280, 96)), "YES, QUIT", ui.RED, [ui.call(H, "Quit")],
                  size=40),
    ])


def loading_cover():
    """The cover of the menu's first seconds (ForFPSLoading)."""
    return ui.blocker("LoadingCover", fill(), ui.DEEP, children=[
        ui.text("Title", place(CENTER, (0, 90), (1100, 110)), "HERO RESCUE", 88, ui.CREAM),
        ui.node("Spinner", place(CENTER, (0, -40), (320, 26)), [
            ui.image(ui.GOLD, "stripes:#ffd166:#0b132b:6", catches=False),
            {"type": "ShowSwap", "fields": {"img": CANVAS + "/LoadingCover/Spinner",
                                            "sprites": ["stripes:#0b132b:#ffd166:6", "stripes:#ffd166:#0b132b:6"]}}]),
        ui.text("Line", place(CENTER, (0, -110), (1100, 50)), "LOADING THE MENU...", 34, ui.SKY),
    ])


def build():
    rate, lit = rate_panel()
    canvas = ui.canvas(CANVAS, 0, [
        ui.background(),
        common.skyline(seed=5),
        ui.title("HERO RESCUE", 84, (0, -40)),
        ui.coin_counter("CoinCounter", "Coins"),
        main_panel(),
        rate,
        exit_panel(),
        loading_cover(),
    ])
    objects = [
        common.ad_manager(),
        common.flat_camera(),
        # The menu always runs at the device's native resolution.
        {"name": "QualitySettings",
         "components": [{"type": "QualitySettingsAdjusterScript", "fields": {"thisSceneType": "Mainmenu"}}]},
        {"name": H, "components": [{"type": "MainMenuHandler", "fields": {
            "coinsText": {"path": CANVAS + "/CoinCounter/Coins", "component": "Text"},
            "buttonHighlights": highlight_paths(),
            "MainMenuPanal": PANEL, "ExitPanal": CANVAS + "/ExitPanal"}},
            {"type": "ForFPSLoading", "fields": {"loading": CANVAS + "/LoadingCover", "menuPanel": PANEL}}]},
        {"name": "RateUs", "components": [{"type": "RateUs", "fields": {
            "stars": lit, "ThanksBtn": CANVAS + "/RatePanel/Card/ThanksBtn",
            "VisitBtn": CANVAS + "/RatePanel/Card/VisitBtn", "RateUsLink": ""}}]},
        # The sky behind the menu changes its colours every 5 seconds.
        {"name": "BackgroundCycle", "components": [{"type": "ChangeBg", "fields": {
            "sourceImg": {"path": CANVAS + "/Background", "component": "Image"},
            "bg": ["gradient:#457b9d:#1d3557", "gradient:#6d597a:#1d3557", "gradient:#2a9d8f:#1d3557"]}}]},
        {"name": "GalleryLink", "components": [{"type": "SceneLink"}]},
        {"name": "RateOpen", "components": [{"type": "PanelSwitch", "fields": {"show": [CANVAS + "/RatePanel"]}}]},
        {"name": "RateClose", "components": [{"type": "PanelSwitch", "fields": {"hide": [CANVAS + "/RatePanel"]}}]},
        {"name": "PrivacyOptions", "components": [{"type": "privacypanel", "fields": {
            "_privacyButton": {"path": PANEL + "/PrivacyOptionsButton", "component": "Button"}}}]},
        canvas,
        common.sound_manager("MusicMenu"),
    ]
    return {"objects": objects}
