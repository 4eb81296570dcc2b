#pragma once

#include "shell/ads/mediated_ad.h"

/// Shows and hides the bottom banner, which the second network draws.
class AdsBanner : public shell::MediatedAd {
 public:
  static void Describe(engine::Class<AdsBanner>& c);
  AdsBanner() : MediatedAd(services::AdFormat::kBanner) {}

  /// Does nothing in the Kelmar sandbox.
  void ShowBanner();
  void HideBanner();
  /// Loads the mediating service's own banner too, and has the full-screen formats hide and show the bottom one.
  void InitializeBannerAds();

  engine::Event<> OnBannerLoaded;
  float reloadAttemp = 10;
};
