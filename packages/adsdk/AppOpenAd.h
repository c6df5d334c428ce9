#pragma once
// An app-open ad of the simulated network (shown when the game comes to the
// front); it stays showable longer than the other formats.
#include "packages/adsdk/FullScreenAd.h"

#include "packages/Layer.h"

namespace packages {

class AppOpenAd : public FullScreenAd {
public:
    using LoadCallback = std::function<void(std::shared_ptr<AppOpenAd> ad, std::optional<AdError> error)>;
    static void Load(const std::string& unitId, const AdRequest& request, LoadCallback done);

    void Show();

private:
    using FullScreenAd::FullScreenAd;
};

}  // namespace packages
