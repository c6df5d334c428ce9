"""The ad manager's template, copied into every scene: the manager (switched
on by Ads_Active once the network is first reachable, together with the
consent flow GDPRS), the analytics sink, and the rewarded-ad loading panel
(LoadingForRewardPanal) that lives on with it."""

from . import ui
from .ui import CENTER, place, fill

PANEL = "RewardLoading"


def empty_ids():
    return {k: "" for k in ("ADMOB_APP_ID", "ADMOB_BANNER_AD_ID", "ADMOB_CUSTOM_BANNER_AD_ID",
                            "ADMOB_MEDIUMBANNER_AD_ID", "ADMOB_INTERTITIAL_AD_ID", "ADMOB_REWARDED_AD_ID",
                            "ADMOB_AppOpen_AD_ID")}


def reward_panel():
    bar = ui.loading_bar("Bar", place(CENTER, (0, -20), (640, 44)), "LOADING YOUR REWARD")
    canvas_kids = [ui.node("Shade", fill(), [
        ui.image(ui.SHADE),
        {"type": "Button", "fields": {"interactable": False, "disabledColor": [1, 1, 1, 1]}}], [bar])]
    return {"name": PANEL, "layer": ui.UI_LAYER, "active": False,
            "components": [{"type": "RectTransform"}, {"type": "Canvas", "fields": {"sortingOrder": 40}},
                           {"type": "LoadingDelay", "fields": {
                               "SliderBar": {"path": PANEL + "/Shade/Bar/Fill", "component": "Image"},
                               "loadingText": {"path": PANEL + "/Shade/Bar/Percent", "component": "Text"},
                               "IsRewardVideo": True}}],
            "children": canvas_kids}


def template():
    return {
        "name": "AdmobAdsManager",
        "components": [
            {"type": "AdmobAdsManager", "enabled": False, "fields": {
                "enableTestAds": True, "AndroidAdmob_ID": empty_ids(), "TestAdmob_ID": empty_ids(),
                "_BannerSize": "Adaptive", "_CustomBannerSize": "Small", "bannerPos": "Top",
                "customBannerPos": "Bottom", "mediumBannerPos": "BottomLeft",
                "LoadingForRewardPanal": PANEL, "TimeCount": False}},
            {"type": "GDPRS", "enabled": False},
            {"type": "Ads_Active"},
            {"type": "GAnalytics"}],
        "children": [reward_panel()]}
