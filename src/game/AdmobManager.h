#pragma once

#include "runtime/Geometry.h"
#include "runtime/Platform.h"
#include "runtime/Singleton.h"

#include <optional>

namespace game {

using runtime::BannerPosition;

/// The one way to the advertising banner. On a device without one it does nothing.
class AdmobManager : public runtime::Singleton<AdmobManager> {
public:
    AdmobManager(runtime::BannerService& extension, std::string_view bannerUnit, std::string_view interstitialUnit)
        : service(extension), idBanner(bannerUnit), idInterstitial(interstitialUnit)
    {
    }

    void showBanner(BannerPosition position)
    {
        shownAt = position;
        if (!service.isSupported())
            return;
        service.setUnits(idBanner, idInterstitial);
        service.showBanner(position);
    }

    void hideBanner()
    {
        shownAt.reset();
        if (service.isSupported())
            service.hideBanner();
    }

    /// The room kept at the top centre of the stage for a banner, with or without an advert to fill it.
    std::optional<runtime::Rect> topCentreBanner() const
    {
        if (shownAt != BannerPosition::topCentre)
            return std::nullopt;
        return runtime::Rect{(runtime::stageWidth - bannerSize.x) / 2, 0, bannerSize.x, bannerSize.y};
    }

    /// The standard size of a banner, the same on every network.
    static constexpr runtime::Point bannerSize{320, 50};

private:
    runtime::BannerService& service;
    std::optional<BannerPosition> shownAt;
    std::string idBanner;
    std::string idInterstitial;
};

} // namespace game
