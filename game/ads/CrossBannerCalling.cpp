/*
 * Opens a link given either as a full address or as the name of a setting that is looked up first.
 */
#include "game/ads/CrossBannerCalling.h"

#include "engine/platform/Log.h"
#include "engine/reflect/Reflect.h"
#include "game/ui/WebLinks.h"

#include "game/Layer.h"

namespace game {

HR_REGISTER_TYPE(CrossBannerCalling, [](auto& t) { t.op("GotoLink", &CrossBannerCalling::GotoLink); });

void CrossBannerCalling::GotoLink(const std::string& url) {
    if (url.find("://") != std::string::npos) {
        openLink(url);
        return;
    }
    // The setting's name also selects its default, so a warning follows only when the lookup as a
    // whole comes back empty.
    const std::string set = linkFor(url, "", defaultLink(url));
    if (set.empty()) {
        Log::warningf("CrossBannerCalling: the setting {} holds no address", url);
        return;
    }
    openLink(set);
}

}  // namespace game
