#pragma once

#include "controls/loading_overlay.h"
#include "core/singleton.h"

namespace Plovik {

/// The Plovik loading overlay, which begins by waiting for the first advertisement.
class Loading : public Singleton<Loading, controls::LoadingOverlay> {
 public:
  static void Describe(engine::Class<Loading>& c);
  Loading() { waitingForOpenAdTime = 15; }
  void OnStart() override { Run(StartFirstLoadInterAd()); }

  engine::Routine StartFirstLoadInterAd();
  /// The overlay then stays until `FirstAdsCompleted`.
  void FirstAdsLoaded() { MarkAdvertisementLoaded(); }
  void FirstAdsCompleted() { loadingObject->SetActive(false); }

  /// No load has finished yet.
  bool firstLoad = true;

 private:
  void AfterLoad() override { firstLoad = false; }
};

}  // namespace Plovik
