#!/usr/bin/env python3
"""Writes the front end's scenes and the ad manager's template:

    content/scenes/0_splash.json          splash, first run, consent (tools/frontend/splash.py)
    content/scenes/1_main_menu.json       main menu (menu.py)
    content/scenes/2_level_selection.json mode screen and level lists (levels.py)
    content/scenes/3_cars_selection.json  ambulance and stunt car screens (cars.py)
    content/templates/AdmobAdsManager.json the ad manager with its rewarded loading panel (admanager.py)

    python3 tools/gen_front_scenes.py

Its output is committed and loaded like any other content; run it again
after changing anything under tools/frontend/. The output is the same on
every run.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from frontend import admanager, cars, levels, menu, splash  # noqa: E402
from playscene.files import output_from_args, write_json  # noqa: E402

CONTENT = os.path.normpath(os.path.join(HERE, "..", "content"))

SCENES = [
    ("0_splash.json", splash, "Splash scene: the first screen (SplashScript's welcome panels, LoadSplash's\n"
                              "consent panel or the logo sequence, by the setting frontend.first_screen)\n"
                              "and the ad manager that lives on from here."),
    ("1_main_menu.json", menu, "Main menu: balance, play, coin gift, rating, store, more games, privacy,\n"
                               "exit dialog and the menu's loading cover."),
    ("2_level_selection.json", levels, "Mode screen and the level lists of City, Jungle and Mega Ramp."),
    ("3_cars_selection.json", cars, "Ambulance and stunt car screens: the vehicles on a turntable, buy,\n"
                                    "unlock, select."),
]

GENERATED = "Written by tools/gen_front_scenes.py; edit the generator, not this file."


def main():
    output_from_args()
    for name, module, about in SCENES:
        write_json(CONTENT, os.path.join(CONTENT, "scenes", name), module.build(), about + "\n" + GENERATED)
    write_json(CONTENT, os.path.join(CONTENT, "templates", "AdmobAdsManager.json"), admanager.template(),
               "The ad manager object. Every scene holds a copy: the copy in the first scene\n"
               "the game loads becomes the manager and survives every load; later copies\n"
               "remove their own object on creation. Ads_Active switches the manager and the\n"
               "consent flow on once the network is first reachable. Unit identifiers left\n"
               "empty here come from the settings (ads.ids.*), else the simulator's test ones.\n"
               "LoadingForRewardPanal is the rewarded-ad loading panel, a child, so it lives\n"
               "on with the manager.\n" + GENERATED)


if __name__ == "__main__":
    main()
