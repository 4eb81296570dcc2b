/*
 * Starts the second advertising network and, once it has answered, requests the first
 * advertisements of its formats. The controller's callback leads to LoadFormats, which also marks
 * the start as done. The functions in `shell` do not depend on the controller: one starts the
 * network, the other chooses between a component's own unit and that of the settings.
 */
#include "shell/ads/second_network_ads_controller.h"

#include <fmt/format.h>

#include "engine/scene/describe.h"
#include "gridsandbox/game_debugger.h"
#include "services/ad_network.h"
#include "services/services.h"
#include "shell/ads/ads_intergration.h"
#include "shell/ads/banner_view_controller.h"
#include "shell/ads/native_ads_manager.h"
#include "shell/ads/second_network_formats.h"

using namespace engine;

void SecondNetworkAdsController::Describe(Class<SecondNetworkAdsController>& c) {
  using Self = SecondNetworkAdsController;
  c.Field("appOpenAds", &Self::appOpenAds)
      .Field("bannerAds", &Self::bannerAds)
      .Field("rewardAds", &Self::rewardAds)
      .Field("interAdsController", &Self::interAdsController)
      .Field("nativeController", &Self::nativeController)
      .Operation("StartInitSecondNetwork", &Self::StartInitSecondNetwork)
      .Operation("OpenAdInspector", &Self::OpenAdInspector);
}

void SecondNetworkAdsController::StartInitSecondNetwork() {
  if (_isInitialized) return;
  // The answer may come after this component is gone, so the reference is tested before use.
  shell::StartSecondNetwork([self = Ref(this)] {
    if (self) self->LoadFormats();
  });
}

void SecondNetworkAdsController::LoadFormats() {
  // A format that is not assigned is skipped.
  if (appOpenAds) appOpenAds->LoadAd();
  if (interAdsController) interAdsController->LoadAds();
  if (nativeController) nativeController->LoadAllAds();
  if (rewardAds) rewardAds->LoadAds();
  // Set only here, after the network has started, so a failed start can be tried again.
  _isInitialized = true;
}

void SecondNetworkAdsController::OpenAdInspector() {
  // A returned value is the error; an empty one means that there is nothing to report.
  if (const auto error = services::Get().secondNetwork->OpenInspector()) {
    LogWarning("The ad inspector failed to open: " + *error);
  }
}

void SecondNetworkAdsController::AttributionRevenue(const services::PaidValue& paid) {
  AdsIntergration::AttributionNativeRevenue(paid);
}

namespace shell {

void StartSecondNetwork(std::function<void()> started) {
  services::Get().secondNetwork->Start([started = std::move(started)](const auto& adapters) {
    // On failure there is no list of adapters, and `started` is dropped without a call.
    if (!adapters) return GameDebugger::LogError("The second advertising network failed to start");
    // An adapter that is not ready is only logged; it does not hold back `started`.
    for (const auto& [name, ready] : *adapters) {
      GameDebugger::Log(fmt::format("Adapter {} is {}", name, ready ? "Ready" : "NotReady"));
      GameDebugger::Log("Adapter: " + name + (ready ? " is initialized." : " not ready."));
    }
    started();
  });
}

// Returns a reference, possibly to `own` itself, so a caller must not pass a temporary and keep
// the result.
const std::string& SecondNetworkUnit(services::AdFormat format, const std::string& own) {
  return own.empty() ? services::Get().settings.secondNetwork.units[format] : own;
}

}  // namespace shell
