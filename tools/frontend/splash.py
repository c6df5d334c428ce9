"""Scene 0, the splash: the first screens (the welcome panels of
SplashScript, the one-time consent panel of LoadSplash or the logo sequence
of StartImagecontroller, picked by the setting frontend.first_screen), the
ad manager that lives on from here, and the user-interface sounds."""

from . import common, ui
from .ui import CENTER, place, fill


def emblem(pos=(0, 200)):
    """The game's emblem: a red cross on a white disc."""
    return ui.picture("Emblem", place(CENTER, pos, (170, 170)), ui.WHITE, ui.BADGE, children=[
        ui.picture("Bar", place(CENTER, (0, 0), (120, 36)), ui.RED),
        ui.picture("Post", place(CENTER, (0, 0), (36, 120)), ui.RED),
    ])


def title_block():
    return [
        emblem(),
        ui.text("Title", place(CENTER, (0, 55), (1100, 110)), "HERO RESCUE", 96, ui.CREAM),
        ui.text("Subtitle", place(CENTER, (0, -15), (1100, 50)), "A hero robot answers emergencies", 34, ui.SKY),
    ]


def privacy_link(target, operation, component, pos=(0, 24)):
    return ui.button("PrivacyButton", place((0.5, 0), pos, (320, 60), (0.5, 0)), "PRIVACY POLICY", "#00000000",
                     [ui.call(target, operation, component=component)], size=28, label_color=ui.SKY)


def splash_screen():
    """SplashScript's panels: welcome (first run), welcome back, and the
    game-render panel shown while the menu is on its way."""
    welcome = ui.node("WelcomePanel", fill(), [], [
        ui.text("Greeting", place(CENTER, (0, -75), (1100, 60)), "WELCOME, HERO!", 46, ui.GOLD),
        ui.text("Line", place(CENTER, (0, -120), (1100, 40)),
                "Drive the ambulance, save the injured, fly to the rescue.", 28, ui.CREAM),
        ui.button("PlayButton", place(CENTER, (0, -200), (340, 100)), "PLAY", ui.YELLOW,
                  [ui.call("Splash", "PlayButton", component="SplashScript")], size=54, label_color=ui.INK,
                  key=ui.MAIN_KEY),
        privacy_link("Splash", "PrivacyPolicyButton", "SplashScript"),
    ], active=False)
    welcome_back = ui.node("WelcomeBackPanel", fill(), [], [
        ui.text("Greeting", place(CENTER, (0, -90), (1100, 60)), "WELCOME BACK, HERO!", 46, ui.GOLD),
        ui.text("Line", place(CENTER, (0, -140), (1100, 40)), "The city is glad to see you again.", 28, ui.CREAM),
        privacy_link("Splash", "PrivacyPolicyButton", "SplashScript"),
    ], active=False)
    render = ui.node("GameRenderPanel", fill(), [], [
        ui.text("Line", place(CENTER, (0, -140), (1100, 50)), "GETTING THE CITY READY...", 36, ui.CREAM),
        ui.node("Dots", place(CENTER, (0, -210), (300, 24)), [
            ui.image(ui.GOLD, "stripes:#ffd166:#1d3557:5", catches=False),
            {"type": "ShowSwap", "fields": {"img": "Splash/SplashCanvas/GameRenderPanel/Dots",
                                            "sprites": ["stripes:#1d3557:#ffd166:5", "stripes:#ffd166:#1d3557:5"]}}]),
    ], active=False)
    canvas = ui.canvas("SplashCanvas", 0, [ui.background(), common.skyline()] + title_block()
                       + [welcome, welcome_back, render])
    return {"name": "Splash", "active": False,
            "components": [{"type": "SplashScript", "fields": {
                "privacyPolicyLink": "",
                "welcomePanel": "Splash/SplashCanvas/WelcomePanel",
                "welcomeBackPanel": "Splash/SplashCanvas/WelcomeBackPanel",
                "gameRenderPanel": "Splash/SplashCanvas/GameRenderPanel"}}],
            "children": [canvas]}




def consent_screen():
    """LoadSplash's one-time consent panel."""
    panel = ui.node("ConsentPanel", fill(), [ui.image(ui.SHADE)], [
        ui.picture("Card", place(CENTER, (0, -80), (820, 440)), ui.NAVY, children=[
            ui.text("Heading", place((0.5, 1), (0, -30), (760, 60), (0.5, 1)), "YOUR PRIVACY", 44, ui.GOLD),
            ui.text("Line", place((0.5, 1), (0, -100), (760, 60), (0.5, 1)),
                    "We use your data to show ads that keep this game free.", 28, ui.CREAM),
            ui.button("AcceptButton", place((0.5, 0), (0, 100), (320, 90), (0.5, 0)), "ACCEPT", ui.GREEN,
                      [ui.call("FirstRun", "MainMenu", component="LoadSplash")], size=44, key=ui.MAIN_KEY),
            ui.button("PrivacyButton", place((0.5, 0), (0, 24), (320, 60), (0.5, 0)), "PRIVACY POLICY",
                      "#00000000", [ui.call("FirstRun", "PrivacyPolicy", component="LoadSplash")], size=28,
                      label_color=ui.SKY),
        ]),
    ])
    canvas = ui.canvas("ConsentCanvas", 0, [ui.background(), common.skyline()] + title_block() + [panel])
    return {"name": "FirstRun", "active": False,
            "components": [{"type": "LoadSplash", "fields": {"consent": "FirstRun/ConsentCanvas/ConsentPanel"}}],
            "children": [canvas]}


def logo_screen():
    """StartImagecontroller's logo sequence with its agree panel."""
    start_image = ui.node("StartImage", place(CENTER, (0, 40), (640, 360)), [
        ui.image(ui.WHITE, "gradient:#e63946:#1d3557", catches=False),
        {"type": "Animator"}], [
        ui.text("Maker", place(CENTER, (0, 0), (620, 80)), "HERO WORKS", 64, ui.WHITE)], active=False)
    agree = ui.node("AgreePanel", fill(), [ui.image(ui.SHADE)], [
        ui.text("Line", place(CENTER, (0, 40), (900, 60)), "Please agree to our privacy policy to play.", 32,
                ui.CREAM),
        ui.button("AgreeButton", place(CENTER, (0, -60), (320, 90)), "AGREE", ui.GREEN,
                  [ui.call("Logo", "On_AgreeButton", component="StartImagecontroller")], size=44, key=ui.MAIN_KEY),
        ui.button("PrivacyButton", place(CENTER, (0, -150), (320, 60)), "PRIVACY POLICY", "#00000000",
                  [ui.call("Logo", "On_PrivacyButton", component="StartImagecontroller")], size=28,
                  label_color=ui.SKY),
    ], active=False)
    canvas = ui.canvas("LogoCanvas", 0, [ui.picture("Background", fill(), ui.DEEP), start_image, agree])
    return {"name": "Logo", "active": False,
            "components": [{"type": "StartImagecontroller", "fields": {
                "startimage": "Logo/LogoCanvas/StartImage", "PrivacyObj": "Logo/LogoCanvas/AgreePanel",
                "GameImg": "gradient:#ffb703:#e63946"}}],
            "children": [canvas]}


def build():
    objects = [
        common.ad_manager(),
        common.flat_camera("Splash Camera"),
        {"name": "FirstScreen", "components": [{"type": "FirstScreen", "fields": {
            "splash": "Splash", "consent": "FirstRun", "logo": "Logo"}}]},
        splash_screen(),
        consent_screen(),
        logo_screen(),
        common.sound_manager("MusicMenu"),
    ]
    return {"objects": objects}
