#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/event.h"

namespace services {
class NativeAd;
}

class NativeAdsItem;

/// One native slot. It holds at most one advertisement, and loads the next when that is clicked.
class NativeAdHandler : public engine::Component {
 public:
  static void Describe(engine::Class<NativeAdHandler>& c);
  void OnWake() override;

  /// Does nothing while a load runs. `onSuccess` may be empty.
  void LoadAd(std::function<void(bool)> onSuccess);
  void Reload();
  void DestroyAd();
  /// Puts the advertisement into the view; false when there is none.
  bool RegisterObject(NativeAdsItem& view);

  std::string adsID;
  /// The settings' unit serves while this is empty.
  std::string android_adUnitId;
  bool testMode = false;
  engine::Event<const services::NativeAd&> OnNativeLoaded;
  engine::Event<> OnNativeLoading;
  /// Seconds before the one retry that a slot gets.
  float reloadAtemp = 10;
  /// Clicks report the tab of the grid room's select bar.
  bool CheckAdItemPos = false;
  bool hasReloaded = false;

 private:
  void OnLoaded(std::shared_ptr<services::NativeAd> ad);
  void OnFailed(const std::string& error);
  void OnClicked();
  void ReportClick() const;

  std::string adUnitId;
  std::shared_ptr<services::NativeAd> nativeAd;
  bool isLoading = false;
  std::function<void(bool)> OnSuccess;
};
