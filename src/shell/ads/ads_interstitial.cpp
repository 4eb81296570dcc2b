/*
 * Takes an interstitial from the request to its close. TryShowAd starts the notice routine, which
 * calls ShowInterstitial after its wait; from then on the service's events are in control, hiding
 * the notice and the banner on display, then loading the next advertisement and bringing the
 * banner back on close. InitializeInterstitialAds attaches those handlers, so it has to run before
 * the first request, and only once.
 */
#include "shell/ads/ads_interstitial.h"

#include "engine/scene/describe.h"
#include "gridsandbox/game_debugger.h"
#include "services/mediation.h"
#include "shell/ads/ad_notice.h"
#include "shell/ads/ads_intergration.h"
#include "shell/analytics_front_end.h"

void AdsInterstitial::Describe(engine::Class<AdsInterstitial>& c) {
  c.Field("OnIntersitialOpened", &AdsInterstitial::OnIntersitialOpened)
      .Field("interstitialRetryAttempt", &AdsInterstitial::interstitialRetryAttempt)
      .Field("InterstitialAdUnitId", &AdsInterstitial::unitId_)
      .Field("noticePopup", &AdsInterstitial::noticePopup)
      .Operation("TryShowAd", &AdsInterstitial::TryShowAd);
}

void AdsInterstitial::InitializeInterstitialAds() {
  Events().loaded.Add(this, [this] {
    GameDebugger::Log("Interstitial loaded");
    // Takes the delay back to its start: the next failure waits 2 seconds again.
    interstitialRetryAttempt = 0;
  });
  Events().loadFailed.Add(this, [this](const std::string& error) {
    GameDebugger::Log("Interstitial failed to load: " + error);
    RetryLoad(interstitialRetryAttempt);
  });
  Events().displayFailed.Add(this, &AdsInterstitial::OnDisplayFailed);
  Events().hidden.Add(this, &AdsInterstitial::OnHidden);
  ReportRevenue();
  Events().displayed.Add(this, &AdsInterstitial::OnDisplayed);
  Events().clicked.Add(this, [] {
    if (const auto analytics = AnalyticsFrontEnd::instance) analytics->InterClicked();
  });
  Load();
}

void AdsInterstitial::TryShowAd() {
  // Finished routines are dropped here, so the list does not grow with every request and holds
  // just what CancelRequests may have to stop.
  std::erase_if(requests_, [](const auto& request) { return !request.IsRunning(); });
  requests_.push_back(Run(shell::AnnounceAd(noticePopup, [this] { ShowInterstitial(); })));
}

void AdsInterstitial::CancelRequests() {
  // A routine stopped while the notice is up never reaches its call to ShowInterstitial.
  for (auto& request : requests_) request.Stop();
  noticePopup->SetActive(false);
}

void AdsInterstitial::ShowInterstitial() {
  // The request is not remembered. When this load succeeds nothing is shown, and someone has to
  // ask again.
  if (!IsReady()) return Load();
  shell::SetIngameAdsShowing(true);
  Show();
}

void AdsInterstitial::OnDisplayed(const services::Impression& impression) {
  GameDebugger::Log("OnInterstitialDisplayedEvent");
  if (const auto analytics = AnalyticsFrontEnd::instance) analytics->ShowIntersial(true, impression.placement);
  noticePopup->SetActive(false);
  OnIntersitialOpened.Invoke();
  // Called directly, so that the banner goes even if AdsBanner has not subscribed to
  // OnIntersitialOpened.
  shell::HideBanner();
}

void AdsInterstitial::OnDisplayFailed(const std::string& error) {
  GameDebugger::Log("Interstitial failed to display: " + error);
  noticePopup->SetActive(false);
  Load();
  if (const auto analytics = AnalyticsFrontEnd::instance) analytics->ShowIntersialFailded();
}

void AdsInterstitial::OnHidden() {
  Load();
  shell::ShowBanner();
  shell::SetIngameAdsShowing(true);
}
