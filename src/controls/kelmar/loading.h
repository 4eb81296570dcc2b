#pragma once

#include "controls/loading_overlay.h"
#include "core/singleton.h"

namespace Kelmar {

/// The Kelmar loading overlay. It also fits the graphics to the device's memory, once, and can show the frame rate.
class Loading : public Singleton<Loading, controls::LoadingOverlay> {
 public:
  static void Describe(engine::Class<Loading>& c);
  Loading() { waitingForOpenAdTime = 7; }
  void OnStart() override { Run(FitQualityToDevice()); }
  void OnFrame() override;

  engine::Routine StartFirstLoadInterAd();
  /// The overlay then stays until `FirstAdComplete`.
  void ShowOpenAds() { MarkAdvertisementLoaded(); }
  void FirstAdComplete();

  bool showGameFps = false;
  engine::Ref<engine::ui::Text> fpsText;
  bool waitingForOpenInterAd = false;

 private:
  void BeforeLoad() override;
  void AfterLoad() override;
  engine::Routine FitQualityToDevice();

  float changeFpsDelta = 0;
  int currentFps = 0;
};

}  // namespace Kelmar
