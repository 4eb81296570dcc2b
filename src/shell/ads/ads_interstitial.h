#pragma once

#include "shell/ads/mediated_ad.h"

namespace services {
struct Impression;
}

/// The interstitial format: a short notice, then the advertisement.
class AdsInterstitial : public shell::MediatedAd {
 public:
  static void Describe(engine::Class<AdsInterstitial>& c);
  AdsInterstitial() : MediatedAd(services::AdFormat::kInterstitial) {}

  void InitializeInterstitialAds();
  void TryShowAd();
  /// Without the notice. Asks for a load when none is ready.
  void ShowInterstitial();
  /// Takes the notice down, and with it the advertisement that it announced.
  void CancelRequests();

  engine::Event<> OnIntersitialOpened;
  engine::Event<> OnInterstitialClosed;
  int interstitialRetryAttempt = 0;
  engine::Ref<engine::Object> noticePopup;

 private:
  void OnDisplayed(const services::Impression& impression);
  void OnDisplayFailed(const std::string& error);
  void OnHidden();

  std::vector<engine::RoutineHandle> requests_;
};
