#include "shell/ads/ads_open.h"

#include "engine/scene/describe.h"
#include "services/mediation.h"
#include "shell/ads/ads_intergration.h"

namespace {
constexpr int kInterstitialClockOnReturn = 15;
}

void AdsOpen::Describe(engine::Class<AdsOpen>& c) {
  c.Field("OnAppOpenAdsClosed", &AdsOpen::OnAppOpenAdsClosed)
      .Field("AppOpenAdUnitId", &AdsOpen::unitId_)
      .Field("ingameAdsShowing", &AdsOpen::ingameAdsShowing)
      .Field("FoeceAdsShowing", &AdsOpen::FoeceAdsShowing)
      .Operation("ShowAdIfReady", &AdsOpen::ShowAdIfReady);
}

void AdsOpen::InitializeAppOpenAds() {
  Events().hidden.Add(this, [this] {
    Load();
    OnAppOpenAdsClosed.Invoke();
    Load();  // A listener may have used up the one just loaded.
  });
  ReportRevenue();
  Load();
}

void AdsOpen::ShowAppOpenAds() {
  if (std::exchange(ingameAdsShowing, false)) return;
  Show();
  FoeceAdsShowing = false;
}

void AdsOpen::ShowAdIfReady() {
  if (!IsReady()) return Load();
  Show();
  FoeceAdsShowing = false;
}

void AdsOpen::OnAppPause(bool paused, engine::PauseCause cause) {
  // The close of an advertisement is the resume that it caused, not the player's return: it greets no one.
  if (cause == engine::PauseCause::kCover) {
    if (!paused) ingameAdsShowing = false;
    return;
  }
  if (FoeceAdsShowing) return ShowAdIfReady();
  if (paused || std::exchange(ingameAdsShowing, false)) return;
  ShowAdIfReady();
  AdsIntergration::Instance()->ResetInterstitialTime(kInterstitialClockOnReturn);
}
