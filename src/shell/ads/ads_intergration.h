#pragma once

#include <functional>
#include <string>

#include "core/singleton.h"

namespace services {
struct Impression;
struct PaidValue;
}  // namespace services

class AdsBanner;
class AdsInterstitial;
class AdsOpen;
class AdsReward;
class BannerViewController;
class NativeAdsManager;

/// The one place through which the game reaches advertisements. It starts the services and times the interstitials.
class AdsIntergration : public Singleton<AdsIntergration> {
 public:
  static void Describe(engine::Class<AdsIntergration>& c);
  void OnFrame() override;

  /// The formats are set up once, when the service first reports ready.
  void AdsStart();
  void StartInitSecondNetwork();

  /// For button presses: shows an interstitial when the tutorial is done and the gap has passed.
  void AdsInterstitialShow();
  void ResetInterstitialTime(int time) { adsInterstitialShowDeltaTime = time; }

  static void AnalyticsLogRevenue(const std::string& adUnitId, const services::Impression& impression);
  static void AttributionNativeRevenue(const services::PaidValue& paid);
  static bool InternetReachable();

  engine::Ref<AdsBanner> bannerController;
  engine::Ref<BannerViewController> bannerSecondNetworkController;
  engine::Ref<AdsOpen> openController;
  engine::Ref<AdsInterstitial> interstitialController;
  engine::Ref<AdsReward> rewardController;
  engine::Ref<NativeAdsManager> nativeController;
  /// The settings' key serves while this is empty.
  std::string AdsServiceKey;
  /// Seconds since the last interstitial before a button press, or the timer, may show the next.
  float adsInterstitialShowDuration = 45;
  float maxIntersAutoShow = 45;
  /// Whether the timer may.
  bool CanShowInter = false;

 protected:
  void OnInitialize() override;

 private:
  void OnServiceReady();

  double adsInterstitialShowDeltaTime = 0;
};

/// Takes reward requests and leaves them unanswered; offers go through `AdsReward`.
class AdsServiceInterface : public Singleton<AdsServiceInterface> {
 public:
  void RequestReward() {}
};

// Shorthands that are safe, and silent, without a front end.
namespace shell {

void ShowBanner();
void HideBanner();
void OfferInterstitial();
/// `success` is answered exactly once, and true only for a completed view.
void RequestRewardedView(std::function<void(bool)> success);
engine::Ref<AdsOpen> AppOpenAds();
/// Notes whether the game's next return to the foreground is the one from its own advertisement.
void SetIngameAdsShowing(bool showing);

}  // namespace shell
