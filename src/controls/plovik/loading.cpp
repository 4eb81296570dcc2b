/*
 * Ends the opening wait by hiding the overlay at once if no advertisement loaded or the device is
 * offline; otherwise a later call to `FirstAdsCompleted` has to hide it.
 */
#include "controls/plovik/loading.h"

#include "engine/scene/describe.h"
#include "services/services.h"

namespace Plovik {

void Loading::Describe(engine::Class<Loading>& c) {
  c.Base<LoadingOverlay>()
      .Operation("StartFirstLoadInterAd", &Loading::StartFirstLoadInterAd)
      .Operation("FirstAdsLoaded", &Loading::FirstAdsLoaded)
      .Operation("FirstAdsCompleted", &Loading::FirstAdsCompleted);
}

engine::Routine Loading::StartFirstLoadInterAd() {
  co_await WaitForAdvertisement();
  if (!openAdsLoaded || !services::Get().IsOnline()) FirstAdsCompleted();
}

}  // namespace Plovik
