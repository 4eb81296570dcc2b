#pragma once

#include <functional>
#include <string>

#include "core/singleton.h"
#include "services/ad_format.h"

namespace services {
struct PaidValue;
}

class AppOpenAdController;
class BannerViewController;
class ConsentNotifications;
class InterstitialAdController;
class NativeAdsManager;
class RewardedAdController;

/// Starts the second network on its own and loads its formats, for a game that does without the mediating service.
class SecondNetworkAdsController : public Singleton<SecondNetworkAdsController> {
 public:
  static void Describe(engine::Class<SecondNetworkAdsController>& c);

  void StartInitSecondNetwork();
  void OpenAdInspector();
  static void AttributionRevenue(const services::PaidValue& paid);

  engine::Ref<AppOpenAdController> appOpenAds;
  engine::Ref<BannerViewController> bannerAds;
  engine::Ref<RewardedAdController> rewardAds;
  engine::Ref<InterstitialAdController> interAdsController;
  engine::Ref<NativeAdsManager> nativeController;

 private:
  void LoadFormats();

  bool _isInitialized = false;
};

namespace shell {

/// Starts the network, logs the state of its adapters and, unless it failed, calls `started`.
void StartSecondNetwork(std::function<void()> started);
/// `own`, or the settings' unit for that format when it is empty.
const std::string& SecondNetworkUnit(services::AdFormat format, const std::string& own);

}  // namespace shell
