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
  /// When the player next leaves the game or comes back to it, shows one if one is ready, and then clears this, or else
  /// loads one: even on the return that follows an interstitial or a rewarded view. A card's close, which only takes a
  /// cover off the game, is neither, and leaves this alone.
  bool FoeceAdsShowing = false;
};
