#pragma once

#include <memory>
#include <string>

#include "engine/scene/event.h"

namespace services {
class BannerView;
}

/// The second network's bottom banner: created once, then shown and hidden for the rest of the run.
class BannerViewController : public engine::Component {
 public:
  static void Describe(engine::Class<BannerViewController>& c);

  void LoadAd();
  void ShowAd();
  void HideAd();
  void DestroyAd();
  void OnADOpen() { HideAd(); }
  void OnClosedAd();
  void LogResponseInfo();
  static std::string GetNewUUID();

  engine::Event<> OnBannerAdsLoaded;
  engine::Event<> OnBannerAdsOpened;
  engine::Event<> OnBannerAdsClosed;
  /// The settings' unit serves while this is empty.
  std::string _adUnitId;

 private:
  std::shared_ptr<services::BannerView> _bannerView;
};
