/*
 * Holds what the ad service can do without knowing the ad network: the shared statuses, a checked
 * conversion from number to banner position, and the table of operations callable by name. The
 * numbered show methods convert first and call the typed show only with a valid position. The
 * statuses are static, so they do not go away with a component and need resetStatics to return to
 * their starting values.
 */
#include "game/ads/MediationHandler.h"

#include "engine/platform/Log.h"
#include "engine/reflect/Reflect.h"

#include "game/Layer.h"

namespace game {

AdLoadingStatus MediationHandler::iAdStatus = AdLoadingStatus::NotLoaded;
AdLoadingStatus MediationHandler::smallBannerStatus = AdLoadingStatus::NotLoaded;
AdLoadingStatus MediationHandler::customSmallBannerStatus = AdLoadingStatus::NotLoaded;
AdLoadingStatus MediationHandler::mediumBannerStatus = AdLoadingStatus::NotLoaded;
AdLoadingStatus MediationHandler::rAdStatus = AdLoadingStatus::NotLoaded;
// The gate starts closed and stays at NoAds until something sets it to Ads.
AdType MediationHandler::adsStatus = AdType::NoAds;

std::string_view adLoadingStatusName(AdLoadingStatus status) {
    switch (status) {
        case AdLoadingStatus::NotLoaded: return "NotLoaded";
        case AdLoadingStatus::Loading: return "Loading";
        case AdLoadingStatus::Loaded: return "Loaded";
        case AdLoadingStatus::NoInventory: return "NoInventory";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "?";
}

std::optional<AdPosition> MediationHandler::positionFromNumber(int number, std::string_view what) {
    // Checks only the two ends, so the enumerators must stay contiguous from Top to Center. For
    // example, 4 becomes BottomLeft, while -1 and 7 are reported and give none.
    if (number >= static_cast<int>(AdPosition::Top) && number <= static_cast<int>(AdPosition::Center))
        return static_cast<AdPosition>(number);
    // The message spells out the numbering by hand, so it has to follow any change to the
    // positions.
    Log::warningf("{}: {} is not a banner position (0 Top, 1 Bottom, 2 TopLeft, 3 TopRight, 4 BottomLeft, "
                  "5 BottomRight, 6 Center); nothing shown",
                  what, number);
    return std::nullopt;
}

void MediationHandler::showSmallBannerAt(int pos) {
    if (auto p = positionFromNumber(pos, "ShowSmallBanner")) ShowSmallBanner(*p);
}
void MediationHandler::showCustomSmallBannerAt(int pos) {
    if (auto p = positionFromNumber(pos, "ShowCustomSmallBanner")) ShowCustomSmallBanner(*p);
}
void MediationHandler::showMediumBannerAt(int pos) {
    if (auto p = positionFromNumber(pos, "ShowMediumBanner")) ShowMediumBanner(*p);
}
// ShowSbanner only forwards to ShowSmallBanner, so this differs from showSmallBannerAt just in the
// name logged for a bad number.
void MediationHandler::showSbannerAt(int pos) {
    if (auto p = positionFromNumber(pos, "ShowSbanner")) ShowSbanner(*p);
}
void MediationHandler::showMbannerAt(int pos) {
    if (auto p = positionFromNumber(pos, "ShowMbanner")) ShowMbanner(*p);
}

void MediationHandler::resetStatics() {
    // Must list every status defined above; one left out would carry its value over the reset.
    iAdStatus = smallBannerStatus = customSmallBannerStatus = mediumBannerStatus = rAdStatus =
        AdLoadingStatus::NotLoaded;
    adsStatus = AdType::NoAds;
}

// The operations that take nothing or a position, reachable by name.
HR_REGISTER_TYPE(MediationHandler, [](auto& t) {
    t.op("LoadSmallBanner", &MediationHandler::LoadSmallBanner);
    t.op("LoadCustomSmallBanner", &MediationHandler::LoadCustomSmallBanner);
    t.op("LoadMediumBanner", &MediationHandler::LoadMediumBanner);
    t.op("LoadInterstitial", &MediationHandler::LoadInterstitial);
    t.op("LoadRewardedVideo", &MediationHandler::LoadRewardedVideo);
    // ShowRewardedVideo has no entry because it takes a delegate, which is neither nothing nor a
    // position.
    t.op("ShowInterstitial", &MediationHandler::ShowInterstitial);
    // The plain name is bound to the int version, so a number from a binding is checked before it
    // becomes a position.
    t.op("ShowSmallBanner", &MediationHandler::showSmallBannerAt);
    t.op("ShowCustomSmallBanner", &MediationHandler::showCustomSmallBannerAt);
    t.op("ShowMediumBanner", &MediationHandler::showMediumBannerAt);
    t.op("HideSmallBannerEvent", &MediationHandler::HideSmallBannerEvent);
    t.op("HideCustomSmallBannerEvent", &MediationHandler::HideCustomSmallBannerEvent);
    t.op("HideMediumBannerEvent", &MediationHandler::HideMediumBannerEvent);
    t.op("ShowSbanner", &MediationHandler::showSbannerAt);
    t.op("ShowMbanner", &MediationHandler::showMbannerAt);
    // Second names for the three hide operations above, with the same effect.
    t.op("hideSmallBanner", &MediationHandler::hideSmallBanner);
    t.op("hideCustomSmallBanner", &MediationHandler::hideCustomSmallBanner);
    t.op("hideMediumBanner", &MediationHandler::hideMediumBanner);
});

}  // namespace game
