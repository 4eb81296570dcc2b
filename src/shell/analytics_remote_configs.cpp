#include "shell/analytics_remote_configs.h"

#include "engine/scene/describe.h"
#include "engine/storage/preferences.h"
#include "services/services.h"
#include "shell/ads/ads_intergration.h"
#include "shell/ads/native_ads_manager.h"
#include "shell/counted_day.h"
#include "shell/loadscene_controller.h"
#include "shell/whole_number.h"

using namespace engine;
using services::FetchStatus;

namespace {

constexpr int kLongestWait = 60;
constexpr int kDaysOfARegular = 2;
constexpr float kRegularsGap = 30;

services::RemoteConfig& Remote() { return *services::Get().remoteConfig; }

void ApplyGap(std::string_view key, float& gap) {
  const auto seconds = shell::WholeNumber(Remote().Text(key));
  if (seconds && *seconds > 0) gap = static_cast<float>(*seconds);
}

}  // namespace

void AnalyticsRemoteConfigs::OnStart() {
  Remote().Fetch([self = Ref(this)](FetchStatus status) {
    if (status == FetchStatus::kPending) LogInfo("RemoteConfigs Retrieval hasn't finished.");
    if (status != FetchStatus::kSuccess) return;
    Remote().Activate([self] {
      if (self) self->Apply();
    });
  });
}

void AnalyticsRemoteConfigs::Apply() {
  const auto ads = AdsIntergration::Instance();
  if (Remote().Flag("in_game_ads_enabled")) ads->AdsStart();
  ApplyGap("show_interstitial_ads_interval", ads->adsInterstitialShowDuration);
  ApplyGap("show_interstitial_ads_auto", ads->maxIntersAutoShow);
  const auto wait = shell::WholeNumber(Remote().Text("open_loading_time"));
  if (wait && *wait <= kLongestWait) LoadsceneController::Instance()->openAdsWaitingTime = static_cast<float>(*wait);
  if (Remote().Flag("in_game_native_enabled")) ads->nativeController->LoadAllAds();

  CountDay();
  if (retension >= kDaysOfARegular) ads->adsInterstitialShowDuration = ads->maxIntersAutoShow = kRegularsGap;
}

void AnalyticsRemoteConfigs::CountDay() {
  retension = prefs::GetCount("retension");
  if (!shell::CountNewDay("DayPlayTotal", "DayPlayTotalDate")) return;
  DayPlayTotal = Today().day;
  ++retension;
  LogInfo(std::to_string(DayPlayTotal));
  prefs::SetInt("retension", retension);
}

void RemoteConfigFetcher::Describe(Class<RemoteConfigFetcher>& c) {
  c.Field("featchNewVersion", &RemoteConfigFetcher::featchNewVersion)
      .Field("newVersionDialog", &RemoteConfigFetcher::newVersionDialog)
      .Operation("UpdateClicked", &RemoteConfigFetcher::UpdateClicked);
}

void RemoteConfigFetcher::OnStart() {
  if (!featchNewVersion) return;
  Remote().Fetch([](FetchStatus status) {
    switch (status) {
      case FetchStatus::kSuccess:
        return Remote().Activate([] {});
      case FetchStatus::kPending:
        return LogInfo("Retrieval hasn't finished.");
      case FetchStatus::kFailure:
        return LogInfo("FetchComplete was unsuccessful\nLastFetchStatus: Failure");
    }
  });
}

void RemoteConfigFetcher::UpdateClicked() {
  services::Get().store->OpenPage();
  if (newVersionDialog) newVersionDialog->SetActive(false);
}
