/*
 * Adds to the loading overlay an opening wait for an advertisement, banner handling around scene
 * loads, a frame rate display and graphics settings chosen by memory. StartFirstLoadInterAd raises
 * waitingForOpenInterAd, and FirstAdComplete lowers it and closes the overlay, whether the wait
 * itself or an outside caller gets there. BeforeLoad and AfterLoad are called by the base class's
 * load routine.
 */
#include "controls/kelmar/loading.h"

#include "engine/graphics/quality.h"
#include "engine/platform/device.h"
#include "engine/scene/describe.h"
#include "engine/ui/text.h"
#include "services/services.h"
#include "shell/ads/ads_banner.h"
#include "shell/ads/ads_intergration.h"

using namespace engine;

namespace Kelmar {
namespace {

constexpr int kSandboxScene = 2;
constexpr int kAmpleMemory = 2048;
constexpr GraphicsQuality kLowQuality{.textureHalvings = 2, .maxScreenHeight = 480, .particleRays = 32};
constexpr int kAmpleParticleRays = 64;

}  // namespace

void Loading::Describe(Class<Loading>& c) {
  c.Base<LoadingOverlay>()
      .Field("showGameFps", &Loading::showGameFps)
      .Field("fpsText", &Loading::fpsText)
      .Operation("StartFirstLoadInterAd", &Loading::StartFirstLoadInterAd)
      .Operation("ShowOpenAds", &Loading::ShowOpenAds)
      .Operation("FirstAdComplete", &Loading::FirstAdComplete);
}

void Loading::OnFrame() {
  fpsText->SetEnabled(showGameFps);
  if (!showGameFps) return;
  changeFpsDelta += FrameTime();
  if (changeFpsDelta > 1) {
    changeFpsDelta = 0;
    // Samples a single frame, so 0.02 seconds shows as 50. The frame time cannot be zero here,
    // since adding it has just carried the sum past 1.
    currentFps = static_cast<int>(std::lround(1 / FrameTime()));
  }
  fpsText->text = " FPS : " + std::to_string(currentFps);
}

Routine Loading::StartFirstLoadInterAd() {
  waitingForOpenInterAd = true;
  if (services::Get().IsOnline()) {
    co_await WaitForAdvertisement();
    if (openAdsLoaded) co_return;
    ShowProgress(1);
  }
  // Reached at once when offline, or after an online wait that ended without an advertisement.
  FirstAdComplete();
}

void Loading::FirstAdComplete() {
  // The exchange lowers the flag as it reads it, so a second call, or one outside the opening
  // wait, does not hide an overlay that a scene load is showing.
  if (std::exchange(waitingForOpenInterAd, false)) loadingObject->SetActive(false);
}

void Loading::BeforeLoad() {
  if (AdsIntergration::Exists()) AdsIntergration::Instance()->bannerController->HideBanner();
}

void Loading::AfterLoad() {
  if (AdsIntergration::Exists() && ActiveSceneIndex() == kSandboxScene) {
    AdsIntergration::Instance()->bannerController->ShowBanner();
  }
}

Routine Loading::FitQualityToDevice() {
  co_await Seconds(0.5F);
  if (DeviceMemory() >= kAmpleMemory) {
    Quality().textureHalvings = 0;
    Quality().particleRays = kAmpleParticleRays;
    // On this path maxScreenHeight keeps the value it had.
    co_return;
  }
  Quality().textureHalvings = kLowQuality.textureHalvings;
  Quality().particleRays = kLowQuality.particleRays;
  co_await Seconds(1);
  Quality().maxScreenHeight = kLowQuality.maxScreenHeight;
}

}  // namespace Kelmar
