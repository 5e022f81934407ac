#pragma once

#include "runtime/Platform.h"
#include "runtime/Singleton.h"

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
        if (!service.isSupported())
            return;
        service.setUnits(idBanner, idInterstitial);
        service.showBanner(position);
    }

    void hideBanner()
    {
        if (service.isSupported())
            service.hideBanner();
    }

private:
    runtime::BannerService& service;
    std::string idBanner;
    std::string idInterstitial;
};

} // namespace game
