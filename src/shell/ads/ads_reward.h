#pragma once

#include <functional>
#include <vector>

#include "shell/ads/mediated_ad.h"

/// The rewarded format. Each request is answered once, and only for the advertisement that it showed.
/// An answer can come after the asker is gone, so callbacks hold `Ref`s.
class AdsReward : public shell::MediatedAd {
 public:
  static void Describe(engine::Class<AdsReward>& c);
  AdsReward() : MediatedAd(services::AdFormat::kRewarded) {}

  void InitializeRewardedAds();
  /// `success` gets true for a completed view; false for an early close, no fill, a failed display or a later request.
  void ShowRewardAction(std::function<void(bool)> success);
  /// `action` runs only after a completed view.
  void ShowReward(std::function<void()> action);

  engine::Event<> OnRewardOpened;
  engine::Event<> OnRewardClosed;
  int rewardedRetryAttempt = 0;

 private:
  void Answer(bool rewarded);
  void GiveUp();
  void OnLoadFailed();
  void OnDisplayed();
  void OnRewardReceived();

  std::vector<std::function<void()>> RewardedComplete;
  std::function<void(bool)> rewardAction;
};
