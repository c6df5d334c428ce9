/*
 * The game's handle on a banner, a thin layer over an AdState shared with the network. Loading,
 * showing and destroying go through the network, while hiding and moving only write to the state.
 * Once destroyed, the view ignores further commands, and it stays usable after the network has
 * gone.
 */
#include "packages/adsdk/BannerView.h"

#include "engine/platform/Log.h"
#include "packages/adsdk/AdNetwork.h"
#include "packages/adsdk/AdState.h"

#include "packages/Layer.h"

namespace packages {

BannerView::BannerView(std::string unitId, AdSize size, AdPosition position)
    : state_(AdNetwork::current().newState(AdFormat::Banner, std::move(unitId))) {
    // A raw back pointer: AdState::alive() needs it, and the destructor has to clear it.
    state_->banner = this;
    state_->size = size;
    state_->position = position;
}

BannerView::BannerView(std::string unitId, AdSize size, int x, int y) : BannerView(std::move(unitId), size, AdPosition::TopLeft) {
    // Overrides the TopLeft passed above, as placeBanner prefers a custom corner.
    state_->customPosition = std::make_pair(x, y);
}

BannerView::~BannerView() {
    Destroy();
    // The state may outlive this view through other shared owners, so the pointer must not be left
    // dangling.
    state_->banner = nullptr;
}

void BannerView::LoadAd(const AdRequest&) {
    if (state_->destroyed) {
        Log::warningf("AdNetwork: LoadAd on a destroyed banner view ({}) ignored", state_->unitId);
        return;
    }
    if (state_->network) state_->network->loadBanner(state_);
}

void BannerView::Show() {
    if (!state_->destroyed && state_->network) state_->network->showBanner(state_);
}

void BannerView::Hide() {
    // The loaded ad stays in the state, so hasAd() can still be true while hidden.
    if (!state_->destroyed) state_->visible = false;
}

void BannerView::SetPosition(AdPosition position) {
    if (state_->destroyed) return;
    state_->position = position;
    // Without this reset an earlier custom corner would keep winning over the new position.
    state_->customPosition.reset();
}

void BannerView::SetPosition(int x, int y) {
    if (!state_->destroyed) state_->customPosition = std::make_pair(x, y);
}

void BannerView::Destroy() {
    if (state_->destroyed) return;
    if (state_->network)
        state_->network->destroyAd(state_);
    else
        state_->destroyed = true;
}

std::uint64_t BannerView::id() const { return state_->id; }
const std::string& BannerView::unitId() const { return state_->unitId; }
const AdSize& BannerView::size() const { return state_->size; }
AdPosition BannerView::position() const { return state_->position; }
bool BannerView::visible() const { return !state_->destroyed && state_->visible; }
bool BannerView::hasAd() const { return !state_->destroyed && state_->hasContent; }
bool BannerView::destroyed() const { return state_->destroyed; }
ResponseInfo BannerView::GetResponseInfo() const { return state_->response; }

}  // namespace packages
