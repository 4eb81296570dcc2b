/*
 * Starts the mediating service, sets up the formats once it reports ready, and passes the game's
 * requests on to their controllers. One clock, adsInterstitialShowDeltaTime, advances on each
 * frame and is shared by the timer and the button presses, so an interstitial asked for by one
 * also holds back the other. Revenue from mediated and native advertisements meets in SendRevenue.
 * The free functions at the end check that the front end exists before they use it.
 */
#include "shell/ads/ads_intergration.h"

#include "engine/scene/describe.h"
#include "engine/storage/preferences.h"
#include "gridsandbox/game_debugger.h"
#include "services/ad_network.h"
#include "services/mediation.h"
#include "services/services.h"
#include "shell/ads/ads_banner.h"
#include "shell/ads/ads_interstitial.h"
#include "shell/ads/ads_open.h"
#include "shell/ads/ads_reward.h"
#include "shell/ads/banner_view_controller.h"
#include "shell/ads/native_ads_manager.h"
#include "shell/ads/second_network_ads_controller.h"
#include "shell/analytics_front_end.h"

using namespace engine;

namespace {

// Each record makes two attribution calls: a plain event under the settings' token, then the
// amount with its details.
void SendRevenue(const services::RevenueRecord& record) {
  services::Get().attribution->SendEvent(services::Get().settings.revenueToken);
  services::Get().attribution->SendRevenue(record);
}

}  // namespace

void AdsIntergration::Describe(Class<AdsIntergration>& c) {
  using Self = AdsIntergration;
  c.Field("bannerController", &Self::bannerController)
      .Field("bannerSecondNetworkController", &Self::bannerSecondNetworkController)
      .Field("openController", &Self::openController)
      .Field("interstitialController", &Self::interstitialController)
      .Field("rewardController", &Self::rewardController)
      .Field("nativeController", &Self::nativeController)
      .Field("AdsServiceKey", &Self::AdsServiceKey)
      .Field("adsInterstitialShowDuration", &Self::adsInterstitialShowDuration)
      .Field("maxIntersAutoShow", &Self::maxIntersAutoShow)
      .Field("adsInterstitialShowDeltaTime", &Self::adsInterstitialShowDeltaTime)
      .Field("CanShowInter", &Self::CanShowInter)
      .Operation("AdsInterstitialShow", &Self::AdsInterstitialShow)
      .Operation("ResetInterstitialTime", &Self::ResetInterstitialTime);
}

void AdsIntergration::OnInitialize() {
  // Subscribed before the start, so that a service which reports ready at once is still heard.
  services::Get().mediation->ready.Add(this, &AdsIntergration::OnServiceReady);
  AdsStart();
}

void AdsIntergration::AdsStart() {
  const std::string& key = AdsServiceKey.empty() ? services::Get().settings.advertisingKey : AdsServiceKey;
  services::Get().mediation->Start(key, "USER_ID");
}

void AdsIntergration::OnServiceReady() {
  services::Mediation& service = *services::Get().mediation;
  // Dropped before the setup, because a second ready report would otherwise add the formats'
  // handlers again and double their effects.
  service.ready.Remove(this);
  GameDebugger::Log("The advertising service is ready");
  bannerSecondNetworkController->LoadAd();
  interstitialController->InitializeInterstitialAds();
  openController->InitializeAppOpenAds();
  rewardController->InitializeRewardedAds();
  StartInitSecondNetwork();
  GameDebugger::Log("Advertising configuration: " + service.ConfigurationText());
}

void AdsIntergration::StartInitSecondNetwork() {
  shell::StartSecondNetwork([] {});
}

void AdsIntergration::OnFrame() {
  // The clock runs even while CanShowInter is false, since AdsInterstitialShow reads it too.
  adsInterstitialShowDeltaTime += FrameTime();
  if (!CanShowInter || adsInterstitialShowDeltaTime <= maxIntersAutoShow) return;
  // Reset by the attempt, not by a display. If no interstitial turns out to be ready, the attempt
  // ends in a load and the next one still waits the whole gap.
  adsInterstitialShowDeltaTime = 0;
  interstitialController->TryShowAd();
}

void AdsIntergration::AdsInterstitialShow() {
  // A press that comes too early leaves the clock alone, so pressing often does not put the next
  // interstitial off. With the default gap of 45, a clock that AdsOpen has set to 15 on the
  // player's return lets a press through after a little more than 30 seconds.
  if (prefs::GetInt("HAS_SHOW_TUTORIAL") == 0 || adsInterstitialShowDeltaTime <= adsInterstitialShowDuration) return;
  adsInterstitialShowDeltaTime = 0;
  interstitialController->TryShowAd();
}

void AdsIntergration::AnalyticsLogRevenue(const std::string& adUnitId, const services::Impression& impression) {
  if (const auto analytics = AnalyticsFrontEnd::instance) analytics->TrankingAdImpression(adUnitId, impression);
  // Mediated revenue is always labelled USD, while the native path below passes on the currency
  // that came with the payment. The record is sent even when there is no analytics front end.
  SendRevenue({services::Get().settings.mediation.source, impression.revenue, "USD", impression.networkName,
               impression.unit, impression.placement});
}

void AdsIntergration::AttributionNativeRevenue(const services::PaidValue& paid) {
  SendRevenue({services::Get().settings.secondNetwork.source, paid.Amount(), paid.currency, "", "", ""});
}

bool AdsIntergration::InternetReachable() { return services::Get().IsOnline(); }

namespace shell {

void ShowBanner() {
  if (AdsIntergration::Exists()) AdsIntergration::Instance()->bannerController->ShowBanner();
}

void HideBanner() {
  if (AdsIntergration::Exists()) AdsIntergration::Instance()->bannerController->HideBanner();
}

void OfferInterstitial() {
  if (AdsIntergration::Exists()) AdsIntergration::Instance()->AdsInterstitialShow();
}

void RequestRewardedView(std::function<void(bool)> success) {
  if (AdsIntergration::Exists()) {
    AdsIntergration::Instance()->rewardController->ShowRewardAction(std::move(success));
  } else if (success) {
    // Refused inside this very call, so callers must be ready for an answer before
    // RequestRewardedView returns. An empty function is skipped, as calling one would throw.
    success(false);
  }
}

// Null without a front end, so callers have to test the result as SetIngameAdsShowing does.
Ref<AdsOpen> AppOpenAds() { return AdsIntergration::Exists() ? AdsIntergration::Instance()->openController : nullptr; }

void SetIngameAdsShowing(bool showing) {
  if (const auto appOpen = AppOpenAds()) appOpen->ingameAdsShowing = showing;
}

}  // namespace shell
