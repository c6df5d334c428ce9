/*
 * Rotates the banner's pictures in a coroutine that lives while the component is enabled, and
 * opens the link belonging to the picture last shown. The coroutine and the tap handler share
 * urlCount.
 */
#include "game/ads/SwapBannerImages.h"

#include <string>

#include "engine/platform/Log.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "game/ui/WebLinks.h"

#include "game/Layer.h"

namespace game {

HR_REGISTER_TYPE(SwapBannerImages, [](auto& t) {
    t.field("sourceImg", &SwapBannerImages::sourceImg);
    t.field("swapImges", &SwapBannerImages::swapImges);
    t.field("urls", &SwapBannerImages::urls);
    t.op("GotoLink", &SwapBannerImages::GotoLink);
});

void SwapBannerImages::OnEnable() {
    count = 0;
    urlCount = 0;
    // Fewer than two pictures start no rotation, which also keeps the modulo in rotation() from
    // dividing by zero.
    if (swapImges.size() > 1) StartCoroutine(rotation(), "rotation");
}

void SwapBannerImages::OnDisable() { StopCoroutine("rotation"); }

Coroutine SwapBannerImages::rotation() {
    for (;;) {
        if (Image* image = sourceImg.get()) image->sprite = swapImges[static_cast<std::size_t>(count)];
        // Taken before count moves on: with three pictures count runs 0, 1, 2, 0, and urlCount
        // stays on the one displayed during the wait.
        urlCount = count;
        count = (count + 1) % static_cast<int>(swapImges.size());
        co_await Seconds(3.0f);
    }
}

void SwapBannerImages::GotoLink() {
    // The urls list may be shorter than the picture list; the index is tested so that such a
    // picture gets an empty authored address.
    const std::string authored =
        urlCount >= 0 && urlCount < static_cast<int>(urls.size()) ? urls[static_cast<std::size_t>(urlCount)] : "";
    const std::string url = linkFor("links.cross_promo." + std::to_string(urlCount), authored, "");
    if (url.empty()) {
        Log::warningf("SwapBannerImages: no address for picture {} ({} given)", urlCount, urls.size());
        return;
    }
    openLink(url);
}

}  // namespace game
