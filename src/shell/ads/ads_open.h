#pragma once

#include "shell/ads/mediated_ad.h"

/// The app-open format: shown after the start-up wait, and when the player returns to the game.
class AdsOpen : public shell::MediatedAd {
 public:
  static void Describe(engine::Class<AdsOpen>& c);
  AdsOpen() : MediatedAd(services::AdFormat::kAppOpen) {}
  void OnAppPause(bool paused, engine::PauseCause cause) override;

  void InitializeAppOpenAds();
  void ShowAppOpenAds();
  void ShowAdIfReady();

  engine::Event<> OnAppOpenAdsOpened;
  engine::Event<> OnAppOpenAdsClosed;
  /// The next resume is the one from an interstitial or a rewarded view, which is no return to the game.
  bool ingameAdsShowing = false;
  /// Shows one at the next pause or resume, whatever its cause.
  bool FoeceAdsShowing = false;
};
