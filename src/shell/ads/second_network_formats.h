#pragma once

#include <memory>
#include <string>

#include "engine/scene/event.h"
#include "services/ad_format.h"

namespace services {
class FullScreenAd;
}

namespace shell {

/// Holds one full-screen advertisement of the second network.
class HeldAd : public engine::Component {
 public:
  static void Describe(engine::Class<HeldAd>& c);

  /// Shows the held advertisement if it can be shown.
  void ShowAds();
  void LogResponseInfo();
  bool HasAd() const { return ad_ != nullptr; }

  /// The settings' unit serves while this is empty.
  std::string _adUnitId;
  engine::Event<> OnLoaded;
  engine::Event<> OnOpened;
  engine::Event<> OnClosed;

 protected:
  /// `title` starts its lines in the log.
  HeldAd(services::AdFormat format, std::string title) : format_(format), title_(std::move(title)) {}

  /// Destroys the held advertisement and asks for the next.
  void Replace();
  /// For a format's own listeners, which come first.
  virtual void Listen(services::FullScreenAd& /*ad*/) {}

 private:
  void Hold(std::shared_ptr<services::FullScreenAd> ad, const std::string& error);
  void Log(const std::string& what) const;

  services::AdFormat format_;
  std::string title_;
  std::shared_ptr<services::FullScreenAd> ad_;
};

}  // namespace shell

/// Loads an interstitial shortly before its gap has passed.
class InterstitialAdController : public shell::HeldAd {
 public:
  static void Describe(engine::Class<InterstitialAdController>& c);
  InterstitialAdController() : HeldAd(services::AdFormat::kInterstitial, "Interstitial") {}
  void OnFrame() override;

  void LoadAds();
  /// Shows it behind the notice: once its gap has passed, or at once.
  void TryShowAd();
  void ShowAdsStart();
  void ResetTime() { countingDelta = 0; }

  /// A load was requested.
  bool loaded = false;
  float countingDelta = 0;
  float showDuration = 45;
  engine::Ref<engine::Object> adsBreakShow;

 protected:
  void Listen(services::FullScreenAd& ad) override;
};

/// Greets a player who returns to the game, unless it is from the game's own advertisement.
class AppOpenAdController : public shell::HeldAd {
 public:
  static void Describe(engine::Class<AppOpenAdController>& c);
  AppOpenAdController() : HeldAd(services::AdFormat::kAppOpen, "App open") {}
  void OnAppPause(bool paused, engine::PauseCause cause) override;

  void LoadAd() { Replace(); }

  bool ingameAdsShowing = false;
};

/// Keeps one rewarded advertisement at hand.
class RewardedAdController : public shell::HeldAd {
 public:
  static void Describe(engine::Class<RewardedAdController>& c);
  RewardedAdController() : HeldAd(services::AdFormat::kRewarded, "Rewarded") {}

  void LoadAds();

 protected:
  RewardedAdController(services::AdFormat format, std::string title) : HeldAd(format, std::move(title)) {}
};

/// The same for the rewarded interstitial format.
class RewardedInterstitialAdController : public RewardedAdController {
 public:
  RewardedInterstitialAdController()
      : RewardedAdController(services::AdFormat::kRewardedInterstitial, "Rewarded interstitial") {}
};
