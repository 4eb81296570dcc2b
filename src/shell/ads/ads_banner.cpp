/*
 * Two banners are driven from here: the second network's, which the show and hide calls reach
 * through its view controller, and the mediating service's, which is loaded through the base
 * class. Setting up also ties the bottom banner to the open and close events of three full-screen
 * formats, so AdsIntergration's controller references must be in place by then.
 */
#include "shell/ads/ads_banner.h"

#include "engine/scene/describe.h"
#include "services/mediation.h"
#include "shell/ads/ads_intergration.h"
#include "shell/ads/ads_interstitial.h"
#include "shell/ads/ads_open.h"
#include "shell/ads/ads_reward.h"
#include "shell/ads/banner_view_controller.h"

namespace {
constexpr int kKelmarScene = 2;
}

void AdsBanner::Describe(engine::Class<AdsBanner>& c) {
  c.Field("BannerAdUnitId", &AdsBanner::unitId_)
      .Field("OnBannerLoaded", &AdsBanner::OnBannerLoaded)
      .Field("reloadAttemp", &AdsBanner::reloadAttemp)
      .Operation("ShowBanner", &AdsBanner::ShowBanner)
      .Operation("HideBanner", &AdsBanner::HideBanner)
      .Operation("InitializeBannerAds", &AdsBanner::InitializeBannerAds);
}

void AdsBanner::ShowBanner() {
  // Only showing depends on the scene. HideBanner works everywhere, so a banner carried into scene
  // 2 can still be taken down.
  if (engine::ActiveSceneIndex() != kKelmarScene) AdsIntergration::Instance()->bannerSecondNetworkController->ShowAd();
}

void AdsBanner::HideBanner() { AdsIntergration::Instance()->bannerSecondNetworkController->HideAd(); }

void AdsBanner::InitializeBannerAds() {
  Events().loaded.Add(this, [this] { OnBannerLoaded.Invoke(); });
  Events().loadFailed.Add(this, [this](const std::string& /*error*/) {
    // The delay stays at reloadAttemp seconds and does not grow as in RetryLoad. A failure while
    // offline schedules nothing, which ends the chain of reloads.
    if (AdsIntergration::InternetReachable()) After(reloadAttemp, [this] { Load(); });
  });
  ReportRevenue();
  Load();

  const auto makeWayFor = [this](engine::Event<>& opened, engine::Event<>& closed) {
    opened.Add(this, &AdsBanner::HideBanner);
    closed.Add(this, &AdsBanner::ShowBanner);
  };
  const auto ads = AdsIntergration::Instance();
  makeWayFor(ads->interstitialController->OnIntersitialOpened, ads->interstitialController->OnInterstitialClosed);
  makeWayFor(ads->rewardController->OnRewardOpened, ads->rewardController->OnRewardClosed);
  makeWayFor(ads->openController->OnAppOpenAdsOpened, ads->openController->OnAppOpenAdsClosed);
}
