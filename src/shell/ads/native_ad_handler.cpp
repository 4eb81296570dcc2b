/*
 * Loads one native advertisement, keeps it, and fills views from it on request. The network's
 * answer leads to OnLoaded or OnFailed, and both report to the stored OnSuccess. Reload uses that
 * same callback again, so an asker can be answered more than once. OnWake has to run before the
 * first load, because it chooses the unit.
 */
#include "shell/ads/native_ad_handler.h"

#include "engine/scene/describe.h"
#include "gridsandbox/screens/select_bar_controller.h"
#include "services/ad_network.h"
#include "services/services.h"
#include "shell/ads/ads_intergration.h"
#include "shell/ads/native_ads_item.h"
#include "shell/ads/second_network_ads_controller.h"
#include "shell/analytics_front_end.h"

using namespace engine;

void NativeAdHandler::Describe(Class<NativeAdHandler>& c) {
  c.Field("adsID", &NativeAdHandler::adsID)
      .Field("android_adUnitId", &NativeAdHandler::android_adUnitId)
      .Field("testMode", &NativeAdHandler::testMode)
      .Field("OnNativeLoading", &NativeAdHandler::OnNativeLoading)
      .Field("reloadAtemp", &NativeAdHandler::reloadAtemp)
      .Field("CheckAdItemPos", &NativeAdHandler::CheckAdItemPos)
      .Field("hasReloaded", &NativeAdHandler::hasReloaded)
      .Operation("Reload", &NativeAdHandler::Reload)
      .Operation("DestroyAd", &NativeAdHandler::DestroyAd);
}

void NativeAdHandler::OnWake() {
  adUnitId = testMode ? services::Get().settings.nativeTestUnit
                      : shell::SecondNetworkUnit(services::AdFormat::kNative, android_adUnitId);
}

void NativeAdHandler::LoadAd(std::function<void(bool)> onSuccess) {
  // One load runs at a time. A call made meanwhile is dropped together with its callback, which
  // gets no answer.
  if (std::exchange(isLoading, true)) return;
  OnSuccess = std::move(onSuccess);
  OnNativeLoading.Invoke();
  if (const auto analytics = AnalyticsFrontEnd::instance) analytics->NativeApiCall();
  services::Get().secondNetwork->LoadNative(adUnitId, [self = Ref(this)](auto ad, const std::string& error) {
    // The component may be gone by the time the network answers, and the result is then discarded.
    if (!self) return;
    // Cleared before the outcome is handled, so that a callback may start the next load itself.
    self->isLoading = false;
    if (!ad) return self->OnFailed(error);
    self->OnLoaded(std::move(ad));
  });
}

void NativeAdHandler::OnLoaded(std::shared_ptr<services::NativeAd> ad) {
  // Stored before anyone is told, so that the asker can call RegisterObject from inside its
  // answer.
  nativeAd = ad;
  ad->paid.Add(this, &AdsIntergration::AttributionNativeRevenue);
  ad->clicked.Add(this, &NativeAdHandler::OnClicked);
  if (const auto analytics = AnalyticsFrontEnd::instance) analytics->NativeApiSuccess(adsID);
  // Calls a copy, because the callback may lead to LoadAd, which assigns OnSuccess while the
  // function is still running.
  if (const auto answer = OnSuccess) answer(true);
  LogInfo("AdLoad Success: " + adsID);
  OnNativeLoaded.Invoke(*ad);
}

void NativeAdHandler::OnFailed(const std::string& error) {
  LogInfo("AdLoad Failed: " + adsID + " cause " + error);
  // Nothing here sets hasReloaded back, so only the first failure earns an automatic reload; later
  // ones are just reported.
  if (!std::exchange(hasReloaded, true)) After(reloadAtemp, [this] { Reload(); });
  if (const auto analytics = AnalyticsFrontEnd::instance) analytics->NativeFailed(adsID);
  if (const auto answer = OnSuccess) answer(false);
}

void NativeAdHandler::OnClicked() {
  // With the flag down, AdsOpen treats the player's return from the advertiser's page as a return
  // to the game.
  shell::SetIngameAdsShowing(false);
  LogInfo("HandleAdClicked");
  // Posted, not done on the spot, because DestroyAd may release the very advertisement whose
  // clicked event is still being raised.
  Post(this, [this] {
    ReportClick();
    DestroyAd();
    Reload();
  });
}

void NativeAdHandler::ReportClick() const {
  const auto analytics = AnalyticsFrontEnd::instance;
  if (!analytics) return;
  // The selected position is added only if this handler asks for it and a select bar exists.
  if (CheckAdItemPos && SelectBarController::Exists()) {
    analytics->NativeClicked(adsID, std::to_string(SelectBarController::Instance()->currentSelected));
  } else {
    analytics->NativeClicked(adsID);
  }
}

void NativeAdHandler::Reload() {
  // While offline the reload is given up, not put off, and OnSuccess hears nothing.
  if (AdsIntergration::InternetReachable()) LoadAd(OnSuccess);
}

void NativeAdHandler::DestroyAd() { nativeAd = nullptr; }

bool NativeAdHandler::RegisterObject(NativeAdsItem& view) {
  // On false the view has not been touched, so the caller decides what to do with it.
  if (!nativeAd) return false;
  nativeAd->RegisterIcon(view.IconView());
  view.SetUpAds(*nativeAd);
  return true;
}
