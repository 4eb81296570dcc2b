/*
 * Holds what is owed to those who asked for a rewarded view, and settles it from the service's
 * events. ShowRewardAction stores a single callback that hears true or false, while ShowReward
 * queues an action that runs on success alone. A received reward settles both kinds; a failed
 * display or a close refuses whatever is left.
 */
#include "shell/ads/ads_reward.h"

#include "engine/scene/describe.h"
#include "gridsandbox/game_debugger.h"
#include "services/mediation.h"
#include "shell/ads/ads_intergration.h"
#include "shell/analytics_front_end.h"

void AdsReward::Describe(engine::Class<AdsReward>& c) {
  c.Field("OnRewardOpened", &AdsReward::OnRewardOpened)
      .Field("OnRewardClosed", &AdsReward::OnRewardClosed)
      .Field("RewardedAdUnitId", &AdsReward::unitId_)
      .Field("rewardedRetryAttempt", &AdsReward::rewardedRetryAttempt);
}

void AdsReward::InitializeRewardedAds() {
  Events().loaded.Add(this, [this] { rewardedRetryAttempt = 0; });
  Events().loadFailed.Add(this, [this](const std::string& /*error*/) { OnLoadFailed(); });
  Events().displayFailed.Add(this, [this](const std::string& /*error*/) { GiveUp(); });
  Events().displayed.Add(this, [this](const services::Impression& /*impression*/) { OnDisplayed(); });
  Events().clicked.Add(this, [] {
    if (const auto analytics = AnalyticsFrontEnd::instance) analytics->RewardClicked();
  });
  Events().hidden.Add(this, [this] {
    // Relies on the reward being reported before the close, for then nothing is left to refuse.
    // After an early close this answers false and drops the queued actions.
    GiveUp();
    OnRewardClosed.Invoke();
  });
  Events().rewardReceived.Add(this, &AdsReward::OnRewardReceived);
  Events().revenuePaid.Add(this, [](const services::Impression& /*impression*/) {
    if (const auto analytics = AnalyticsFrontEnd::instance) analytics->RewardSuccess();
  });
  ReportRevenue();
  Load();
}

void AdsReward::ShowRewardAction(std::function<void(bool)> success) {
  shell::SetIngameAdsShowing(true);
  // The newer request takes the slot first, then the older asker is told false.
  if (const auto pending = std::exchange(rewardAction, std::move(success))) pending(false);
  if (IsReady()) return Show();
  // With nothing ready the asker is refused at once; the load that follows serves a later request.
  Answer(false);
  Load();
}

void AdsReward::ShowReward(std::function<void()> action) {
  shell::SetIngameAdsShowing(true);
  // Settles a callback left over from ShowRewardAction, so that this view cannot reward it.
  Answer(false);
  if (!IsReady()) return Load();
  RewardedComplete.push_back(std::move(action));
  Show();
}

void AdsReward::Answer(bool rewarded) {
  // The member is emptied before the call. A callback that asks for another view from inside its
  // answer therefore has its new request kept, not wiped.
  if (const auto pending = std::exchange(rewardAction, nullptr)) pending(rewarded);
}

void AdsReward::GiveUp() {
  Load();
  RewardedComplete.clear();
  Answer(false);
}

void AdsReward::OnLoadFailed() {
  RetryLoad(rewardedRetryAttempt);
  if (const auto analytics = AnalyticsFrontEnd::instance) analytics->RewardFaild();
  Answer(false);
}

void AdsReward::OnDisplayed() {
  shell::SetIngameAdsShowing(true);
  GameDebugger::Log("Rewarded advertisement displayed");
  if (const auto analytics = AnalyticsFrontEnd::instance) analytics->ShowReward();
  OnRewardOpened.Invoke();
}

void AdsReward::OnRewardReceived() {
  Answer(true);
  // The list is taken out before the walk, so an action that calls ShowReward adds to a fresh list
  // and does not disturb the loop.
  for (const auto& action : std::exchange(RewardedComplete, {})) action();
}
