/*
 * Fetches remote settings at the start and applies them to advertising and to the opening wait. A
 * successful fetch is activated, and only then does Apply read the values; each is checked, and an
 * unusable one is logged by its key and ignored. Apply then counts the day, and from the second
 * counted day on a fixed gap overrides the remote ones. A second component only fetches and
 * activates, and handles the button of the update dialog.
 */
#include "shell/analytics_remote_configs.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <optional>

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

// Compared with `retension`, the count of days on which CountDay found a new day.
constexpr int kDaysOfARegular = 2;
constexpr float kRegularsGap = 30;

services::RemoteConfig& Remote() { return *services::Get().remoteConfig; }

/// The value never shows in the warning: it is named by its key alone, as the values of the settings file are.
void WarnOfUnusable(std::string_view key, std::string_view fault) {
  LogWarning(fmt::format("The remote value \"{}\" {}; using the default", key, fault));
}

/// The key's value when it is one of the whole numbers that it may be. Empty counts as not given.
std::optional<float> Seconds(const services::RemoteNumberKey& key) {
  const std::string text = Remote().Text(key.name);
  if (text.empty()) return std::nullopt;
  const shell::WholeNumberText read = shell::ReadWholeNumber(text);
  const auto& number = read.number;
  // Both limits are allowed values. For a key from 5 to 60, "60" gives 60 seconds, while "61"
  // gives a warning and no value.
  if (number && *number >= key.least && *number <= key.most) return static_cast<float>(*number);
  // The fault is passed as a view of a temporary string, which lives until the call has returned.
  // A key without an upper limit gets the wording without one.
  WarnOfUnusable(key.name, read.tooLarge ? "is too large"
                           : key.most == services::remote::kNoLimit
                               ? fmt::format("is not a whole number from {} up", key.least)
                               : fmt::format("is not a whole number from {} to {}", key.least, key.most));
  return std::nullopt;
}

/// Whether the key is on; off, the default, for anything but a truth value.
bool IsOn(std::string_view key) {
  const std::string text = Remote().Text(key);
  if (text.empty()) return false;
  constexpr std::array<std::string_view, 4> kTruthValues = {"true", "false", "1", "0"};
  // The comparison is exact, so "TRUE" or "yes" warns and counts as off. Flag is asked only for a
  // text that passed.
  if (std::ranges::find(kTruthValues, text) == kTruthValues.end()) {
    WarnOfUnusable(key, "is not true or false");
    return false;
  }
  return Remote().Flag(key);
}

}  // namespace

void AnalyticsRemoteConfigs::OnStart() {
  Remote().Fetch([self = Ref(this)](FetchStatus status) {
    if (status == FetchStatus::kPending) LogInfo("RemoteConfigs Retrieval hasn't finished.");
    // Anything but success ends here: the fields keep their values, and the day is not counted,
    // since Apply does that.
    if (status != FetchStatus::kSuccess) return;
    // Activation is awaited because the values are read in Apply. The component may be gone by
    // then, hence the test.
    Remote().Activate([self] {
      if (self) self->Apply();
    });
  });
}

void AnalyticsRemoteConfigs::Apply() {
  namespace remote = services::remote;
  const auto ads = AdsIntergration::Instance();
  if (IsOn(remote::kAdsEnabled)) ads->AdsStart();
  // Without a usable value the field keeps the one it has; the same goes for the two settings
  // below.
  if (const auto gap = Seconds(remote::kButtonGap)) ads->adsInterstitialShowDuration = *gap;
  if (const auto gap = Seconds(remote::kTimedGap)) ads->maxIntersAutoShow = *gap;
  if (const auto wait = Seconds(remote::kOpeningWait)) LoadsceneController::Instance()->openAdsWaitingTime = *wait;
  if (IsOn(remote::kNativeEnabled)) ads->nativeController->LoadAllAds();

  CountDay();
  // Must follow both CountDay, which sets `retension`, and the remote gaps, which it overrides.
  // With 1 stored and a new day begun, the count becomes 2 and both gaps become 30 seconds.
  if (retension >= kDaysOfARegular) ads->adsInterstitialShowDuration = ads->maxIntersAutoShow = kRegularsGap;
}

void AnalyticsRemoteConfigs::CountDay() {
  // Read before the early return, so Apply has the stored count even when no new day is counted.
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
        // Nothing needs to follow the activation here, so the callback is empty.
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
  // The dialog is optional, and the store page opens with or without it.
  if (newVersionDialog) newVersionDialog->SetActive(false);
}
