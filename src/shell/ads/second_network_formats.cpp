/*
 * Runs the life of a full-screen advertisement: request, hold, listen, show. HeldAd does the
 * shared work, and the formats decide when to call Replace and ShowAds. The interstitial does so
 * by a timer that counts up from its last notice, the app-open one when the player returns, and
 * the rewarded one asks only when it holds none. A format adds its own listeners through Listen,
 * which Hold calls for every advertisement that arrives.
 */
#include "shell/ads/second_network_formats.h"

#include <fmt/format.h>

#include "engine/scene/describe.h"
#include "services/ad_network.h"
#include "services/services.h"
#include "shell/ads/ad_notice.h"
#include "shell/ads/second_network_ads_controller.h"
#include "shell/analytics_front_end.h"

using namespace engine;
using services::FullScreenAd;

namespace {
// Seconds before the end of the gap at which the next interstitial is requested.
constexpr float kLoadAheadSeconds = 10;
}

namespace shell {

void HeldAd::Describe(Class<HeldAd>& c) {
  c.Field("_adUnitId", &HeldAd::_adUnitId)
      .Field("OnLoaded", &HeldAd::OnLoaded)
      .Field("OnOpened", &HeldAd::OnOpened)
      .Field("OnClosed", &HeldAd::OnClosed)
      .Operation("ShowAds", &HeldAd::ShowAds)
      .Operation("LogResponseInfo", &HeldAd::LogResponseInfo);
}

// The old advertisement is let go before the request, so until the answer comes HasAd is false and
// ShowAds only logs.
void HeldAd::Replace() {
  ad_ = nullptr;
  services::Get().secondNetwork->LoadFullScreen(format_, SecondNetworkUnit(format_, _adUnitId),
                                                [self = Ref(this)](auto ad, const std::string& error) {
                                                  if (self) self->Hold(std::move(ad), error);
                                                });
}

void HeldAd::Hold(std::shared_ptr<FullScreenAd> ad, const std::string& error) {
  // After either kind of failure nothing is held and OnLoaded stays silent.
  if (!error.empty()) return Log("failed to load an ad with error : " + error);
  if (!ad) return LogInfo("Unexpected error: " + title_ + " load event fired with null ad and null error.");
  ad_ = std::move(ad);
  // Called before the shared listeners are added, so that the format's own ones are first in line.
  Listen(*ad_);
  ad_->paid.Add(this, [this](const auto& paid) { Log(fmt::format("paid {} {}.", paid.micros, paid.currency)); });
  ad_->impression.Add(this, [this] { Log("recorded an impression."); });
  ad_->clicked.Add(this, [this] { Log("was clicked."); });
  ad_->opened.Add(this, [this] {
    OnOpened.Invoke();
    Log("full screen content opened.");
  });
  ad_->closed.Add(this, [this] { OnClosed.Invoke(); });
  ad_->failedToOpen.Add(
      this, [this](const std::string& why) { Log("failed to open full screen content with error : " + why); });
  // Comes last, so that a listener finds the advertisement held and fully wired and may show it at
  // once.
  OnLoaded.Invoke();
}

void HeldAd::ShowAds() {
  // Holding one is not enough: the network can also refuse to show it, which CanShow tells.
  if (!ad_ || !ad_->CanShow()) return Log("is not ready yet.");
  ad_->Show();
}

void HeldAd::LogResponseInfo() {
  if (ad_) LogInfo(ad_->responseInfo);
}

void HeldAd::Log(const std::string& what) const { LogInfo(title_ + " ad " + what); }

}  // namespace shell

void InterstitialAdController::Describe(Class<InterstitialAdController>& c) {
  using Self = InterstitialAdController;
  c.Base<HeldAd>()
      .Field("OnInterstitialLoaded", &Self::OnLoaded)
      .Field("OnInterstitialOpened", &Self::OnOpened)
      .Field("OnInterstitialClosed", &Self::OnClosed)
      .Field("loaded", &Self::loaded)
      .Field("countingDelta", &Self::countingDelta)
      .Field("showDuration", &Self::showDuration)
      .Field("adsBreakShow", &Self::adsBreakShow)
      .Operation("LoadAds", &Self::LoadAds)
      .Operation("TryShowAd", &Self::TryShowAd)
      .Operation("ShowAdsStart", &Self::ShowAdsStart)
      .Operation("ResetTime", &Self::ResetTime);
}

void InterstitialAdController::OnFrame() {
  countingDelta += FrameTime();
  // With the default gap of 45 seconds, the request goes out once more than 35 have passed.
  // `loaded` is set first and keeps the following frames from asking again.
  if (loaded || countingDelta <= showDuration - kLoadAheadSeconds) return;
  loaded = true;
  LoadAds();
}

void InterstitialAdController::LoadAds() {
  if (HasAd()) LogInfo("Destroying interstitial ad.");
  Replace();
}

void InterstitialAdController::Listen(FullScreenAd& ad) {
  ad.paid.Add(this, &SecondNetworkAdsController::AttributionRevenue);
  ad.clicked.Add(this, [] {
    if (const auto analytics = AnalyticsFrontEnd::instance) analytics->InterClicked();
  });
  // Lets OnFrame request the next one, when the time since the last notice allows it.
  ad.closed.Add(this, [this] { loaded = false; });
}

void InterstitialAdController::TryShowAd() {
  // `loaded` only says that a load was requested, so ShowAds still checks whether there is
  // something to show.
  if (loaded && countingDelta > showDuration) ShowAdsStart();
}

void InterstitialAdController::ShowAdsStart() {
  // The gap restarts before the notice runs; otherwise TryShowAd could start a second notice while
  // the first is still up.
  ResetTime();
  Run(shell::AnnounceAd(adsBreakShow, [this] { ShowAds(); }));
}

void AppOpenAdController::Describe(Class<AppOpenAdController>& c) {
  c.Base<HeldAd>()
      .Field("ingameAdsShowing", &AppOpenAdController::ingameAdsShowing)
      .Operation("LoadAd", &AppOpenAdController::LoadAd);
}

void AppOpenAdController::OnAppPause(bool paused, engine::PauseCause cause) {
  if (paused) return;
  // Only the player's return is greeted, and the close of an advertisement is none.
  if (!std::exchange(ingameAdsShowing, false) && cause == engine::PauseCause::kFocus && HasAd()) ShowAds();
}

void RewardedAdController::Describe(Class<RewardedAdController>& c) {
  c.Base<HeldAd>().Operation("LoadAds", &RewardedAdController::LoadAds);
}

void RewardedAdController::LoadAds() {
  // Keeps what it holds, whereas LoadAds of the interstitial always replaces.
  if (!HasAd()) Replace();
}
