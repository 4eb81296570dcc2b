/*
 * Drives a progress overlay through two routines: one loads a scene, the other waits a limited
 * time for an advertisement. StartLoad keeps its routine in load_ so that Abandon can stop it.
 * Derived classes act around a load through BeforeLoad and AfterLoad.
 */
#include "controls/loading_overlay.h"

#include "engine/scene/describe.h"
#include "engine/scene/scene.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

using namespace engine;

namespace controls {

constexpr float kDelaySeconds = 1;

void LoadingOverlay::Describe(Class<LoadingOverlay>& c) {
  c.Field("loadingSlider", &LoadingOverlay::loadingSlider)
      .Field("loadingObject", &LoadingOverlay::loadingObject)
      .Field("messageText", &LoadingOverlay::messageText)
      .Field("waitingForOpenAdTime", &LoadingOverlay::waitingForOpenAdTime)
      .Operation("StartLoad", &LoadingOverlay::StartLoad);
}

void LoadingOverlay::StartLoad(int sceneIndex, bool delay) { load_ = Run(Load(sceneIndex, delay)); }

void LoadingOverlay::Abandon() {
  // A load stopped before its end does not reach AfterLoad.
  load_.Stop();
  loadingObject->SetActive(false);
}

Routine LoadingOverlay::Load(int sceneIndex, bool delay) {
  loadingObject->SetActive(true);
  ShowProgress(0);
  BeforeLoad();
  // Unscaled time keeps this pause at one second even when the game is slowed or paused.
  if (delay) co_await UnscaledSeconds(kDelaySeconds);
  const auto m_loading = LoadSceneAsync(sceneIndex);
  while (!m_loading->isDone) {
    ShowProgress(m_loading->progress);
    co_await EndOfFrame();
  }
  ShowProgress(1);
  if (delay) co_await UnscaledSeconds(kDelaySeconds);
  loadingObject->SetActive(false);
  AfterLoad();
}

void LoadingOverlay::ShowProgress(float progress) {
  loadingSlider->SetValue(progress);
  // The cast drops the fraction, so 0.456 shows as 45%.
  messageText->text = std::to_string(static_cast<int>(progress * 100)) + "%";
}

void LoadingOverlay::MarkAdvertisementLoaded() {
  ShowProgress(1);
  openAdsLoaded = true;
}

Routine LoadingOverlay::WaitForAdvertisement() {
  loadingObject->SetActive(true);
  ShowProgress(0);
  // The wait ends when time runs out, when MarkAdvertisementLoaded sets openAdsLoaded, or when the
  // overlay is hidden. A limit of 0 skips the loop, and with it the division by that limit.
  for (float waited = 0; waited < waitingForOpenAdTime && !openAdsLoaded && loadingObject->IsActiveSelf();) {
    waited += FrameTime();
    ShowProgress(Clamp01(waited / waitingForOpenAdTime));
    co_await EndOfFrame();
  }
}

}  // namespace controls
