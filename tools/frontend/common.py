"""What every front-end scene holds: the ad manager's copy, the sounds of
the user interface and a camera."""

from . import ui


def ad_manager():
    """The ad manager: the first scene's copy survives every load, later
    copies remove themselves."""
    return {"template": "AdmobAdsManager"}


def sound_manager(music=None):
    """SoundManager.Instance: the button clicks and the screen's music."""
    music_fields = {"playOnAwake": False, "loop": True}
    if music:
        music_fields = {"clip": music, "volume": 0.6, "playOnAwake": True, "loop": True}
    return {"name": "SoundManager",
            "components": [{"type": "SoundManager", "fields": {
                "mainAudioSource": "SoundManager/Music", "sfxAudioSource": "SoundManager/Sfx",
                "uiButtonClick": "ButtonClick", "positive": "Positive", "negative": "Negative",
                "negative2": "Negative2", "achievements": "Achievement"}}],
            "children": [
                {"name": "Music", "components": [{"type": "AudioSource", "fields": music_fields}]},
                {"name": "Sfx", "components": [{"type": "AudioSource", "fields": {"playOnAwake": False}}]}]}


def flat_camera(name="Menu Camera", color=ui.NAVY):
    return {"name": name, "tag": "MainCamera",
            "components": [{"type": "Camera", "fields": {"clearFlags": "SolidColor", "backgroundColor": color}},
                           {"type": "AudioListener"}]}


def behaviour(name, type_name, enabled=None, **fields):
    """A top-level object carrying one behaviour of the same name."""
    c = {"type": type_name}
    if enabled is not None:
        c["enabled"] = enabled
    if fields:
        c["fields"] = fields
    return {"name": name, "components": [c]}


def skyline(color="#0f2340", seed=3):
    """A row of flat buildings along the bottom of a screen, with lit
    windows: the city the hero looks after."""
    heights = [140, 200, 120, 250, 170, 215, 130, 280, 175, 135, 225, 155, 195, 120]
    kids = []
    x = -20
    for i, h in enumerate(heights):
        w = 70 + (i * 37 + seed * 11) % 60
        windows = []
        for row in range(int((h - 40) / 46)):
            for col in range(int((w - 20) / 30)):
                if (row * 7 + col * 3 + i + seed) % 4 == 0:
                    continue
                windows.append(ui.picture("W%d_%d" % (row, col),
                                          ui.place((0, 1), (14 + col * 30, -24 - row * 46), (16, 22), (0, 1)),
                                          "#ffd16640"))
        kids.append(ui.picture("Building%d" % i, ui.place((0, 0), (x, 0), (w, h), (0, 0)), color,
                               children=windows))
        x += w + 8
    return ui.picture("Skyline", ui.fill(), "#00000000", children=kids)
