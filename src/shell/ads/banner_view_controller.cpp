/*
 * Owns the second network's banner view and forwards its loaded, opened and closed events to the
 * component's own. The pointer _bannerView is the whole state: while it is null, ShowAd turns into
 * a load, and hiding, destroying and logging do nothing. After DestroyAd the next load builds a
 * new view and attaches the handlers afresh.
 */
#include "shell/ads/banner_view_controller.h"

#include <fmt/format.h>

#include "engine/random.h"
#include "engine/scene/describe.h"
#include "services/ad_network.h"
#include "services/services.h"
#include "shell/ads/second_network_ads_controller.h"
#include "shell/loadscene_controller.h"

using namespace engine;

namespace {
constexpr Vec2 kBannerSize{310, 80};
}

void BannerViewController::Describe(Class<BannerViewController>& c) {
  using Self = BannerViewController;
  c.Field("OnBannerAdsLoaded", &Self::OnBannerAdsLoaded)
      .Field("OnBannerAdsOpened", &Self::OnBannerAdsOpened)
      .Field("OnBannerAdsClosed", &Self::OnBannerAdsClosed)
      .Field("_adUnitId", &Self::_adUnitId)
      .Operation("LoadAd", &Self::LoadAd)
      .Operation("ShowAd", &Self::ShowAd)
      .Operation("HideAd", &Self::HideAd)
      .Operation("DestroyAd", &Self::DestroyAd)
      .Operation("OnADOpen", &Self::OnADOpen)
      .Operation("OnClosedAd", &Self::OnClosedAd)
      .Operation("LogResponseInfo", &Self::LogResponseInfo);
}

void BannerViewController::LoadAd() {
  // Keeps one view at a time, so repeated calls neither replace it nor add handlers twice.
  if (_bannerView) return;
  const std::string& unit = shell::SecondNetworkUnit(services::AdFormat::kBanner, _adUnitId);
  _bannerView = services::Get().secondNetwork->LoadBanner(unit, kBannerSize);
  _bannerView->loaded.Add(this, [this] { OnBannerAdsLoaded.Invoke(); });
  _bannerView->paid.Add(this, [](const services::PaidValue& paid) {
    // The amount is logged in millionths, without conversion: 2500 micros in USD reads "paid 2500
    // USD" and means 0.0025 dollars.
    LogInfo(fmt::format("Banner view paid {} {}.", paid.micros, paid.currency));
  });
  _bannerView->opened.Add(this, [this] { OnBannerAdsOpened.Invoke(); });
  _bannerView->closed.Add(this, [this] { OnBannerAdsClosed.Invoke(); });
}

void BannerViewController::ShowAd() {
  // Without a view the call ends in the load; the loaded handler does not call Show afterwards.
  if (!_bannerView) return LoadAd();
  _bannerView->Show();
}

void BannerViewController::HideAd() {
  if (_bannerView) _bannerView->Hide();
}

void BannerViewController::DestroyAd() {
  if (!_bannerView) return;
  LogInfo("BannerViewController Destroying banner view.");
  _bannerView = nullptr;
}

void BannerViewController::OnClosedAd() {
  // A missing scene loader counts as not loading. While a view is held LoadAd returns at once, so
  // this matters only after DestroyAd.
  if (!LoadsceneController::Exists() || !LoadsceneController::Instance()->isLoading) LoadAd();
}

void BannerViewController::LogResponseInfo() {
  if (_bannerView && !_bannerView->responseInfo.empty()) LogInfo(_bannerView->responseInfo);
}

std::string BannerViewController::GetNewUUID() {
  std::string uuid = "xxxxxxxx-xxxx-4xxx-axxx-xxxxxxxxxxxx";
  // Only the places marked x are drawn. The hyphens, the version digit 4 and the variant digit a
  // stay as they are, which leaves 30 random hexadecimal digits.
  for (char& digit : uuid) {
    if (digit == 'x') digit = RandomEntry(std::string_view("0123456789abcdef"));
  }
  return uuid;
}
