/*
 * Shares one overlay and progress bar between the start-up wait for an opening ad and the loading
 * of scenes. OnStart runs the wait beside a routine that subscribes to the ad's events; whichever
 * comes first, the end of the wait or an event, clears loadingOpen. isLoading marks a scene load,
 * which then owns the overlay. Play time is added up separately in OnFrame and reported in steps
 * by TrackEvent.
 */
#include "shell/loadscene_controller.h"

#include "engine/scene/describe.h"
#include "engine/storage/preferences.h"
#include "engine/ui/slider.h"
#include "services/services.h"
#include "shell/ads/ads_intergration.h"
#include "shell/ads/ads_open.h"
#include "shell/start/rate_panel_controller.h"
#include "shell/start/start_scene_controller.h"

using namespace engine;

namespace {

constexpr float kSecondsBeforeLoad = 1;
constexpr float kSecondsAfterLoad = 3;

}  // namespace

void LoadsceneController::Describe(Class<LoadsceneController>& c) {
  using Self = LoadsceneController;
  c.Field("loadSli", &Self::loadSli)
      .Field("reloadCount", &Self::reloadCount)
      .Field("loader", &Self::loader)
      .Field("RatePanel", &Self::RatePanel)
      .Field("isLoading", &Self::isLoading)
      .Field("openAdsWaitingTime", &Self::openAdsWaitingTime)
      .Operation("LoadScene", &Self::LoadScene)
      .Operation("ShowPopupRate", &Self::ShowPopupRate);
}

void LoadsceneController::OnInitialize() {
  object().KeepAcrossScenes();
  IsShowRate = prefs::GetInt(RatePanelController::kRatedKey) != 0;
  timeShowRate = _2min;
}

void LoadsceneController::OnStart() {
  shell::ShowBanner();
  // Abandon may run before this, when there are no routines yet for it to stop; the flag keeps
  // them from starting.
  if (abandoned_) return;
  openWait_ = Run(LoadOpenAds());
  Run(ListenToOpenAds());
}

Routine LoadsceneController::LoadOpenAds() {
  loader->SetActive(true);
  loadingOpen = true;
  for (float t = 0; t < 1 && loadingOpen;) {
    loadSli->SetValue(t);
    // t is the share of the wait that has passed: with a wait of 2 seconds, a frame of 0.02 adds
    // 0.01. A wait of 0 or less ends after one frame instead of dividing by it.
    t = openAdsWaitingTime > 0 ? t + kFrameSeconds / openAdsWaitingTime : 1;
    co_await EndOfFrame();
  }
  // When an event has already cleared the flag, the ad is showing or has closed, so none is asked
  // for here, and the overlay is left to OnOpenAdsClosed.
  if (!std::exchange(loadingOpen, false)) co_return;
  loader->SetActive(false);
  loadSli->SetValue(1);
  if (const auto appOpen = shell::AppOpenAds()) appOpen->ShowAppOpenAds();
}

Routine LoadsceneController::ListenToOpenAds() {
  while (!shell::AppOpenAds()) co_await NextFrame();
  shell::AppOpenAds()->OnAppOpenAdsOpened.Add(this, &LoadsceneController::OnOpeAdsLoaded);
  shell::AppOpenAds()->OnAppOpenAdsClosed.Add(this, &LoadsceneController::OnOpenAdsClosed);
}

void LoadsceneController::StopListeningToOpenAds() {
  if (const auto appOpen = shell::AppOpenAds()) {
    appOpen->OnAppOpenAdsOpened.Remove(this);
    appOpen->OnAppOpenAdsClosed.Remove(this);
  }
}

void LoadsceneController::OnOpenAdsClosed() {
  // Only the first closing counts: a later one must not bring up the daily popup again.
  StopListeningToOpenAds();
  // A scene load that has begun meanwhile still needs the overlay, and takes it away itself at its
  // end.
  if (!isLoading) loader->SetActive(false);
  if (StartSceneController::Exists()) StartSceneController::Instance()->ShowPopupDaily();
  openWait_.Stop();
  loadingOpen = false;
}

void LoadsceneController::LoadScene(int targetSceneIndex) { Run(LoadSceneAsynce(targetSceneIndex)); }

Routine LoadsceneController::LoadSceneAsynce(int targetIndex) {
  loadSli->SetValue(0);
  isLoading = true;
  shell::ShowBanner();
  loader->SetActive(true);
  // With the pause after the load, the overlay stays for at least 4 seconds, however fast the
  // scene loads.
  co_await UnscaledSeconds(kSecondsBeforeLoad);
  Loader = LoadSceneAsync(targetIndex);
  while (!Loader->isDone) {
    loadSli->SetValue(Loader->progress);
    co_await EndOfFrame();
  }
  loadSli->SetValue(1);
  co_await UnscaledSeconds(kSecondsAfterLoad);
  loader->SetActive(false);
  isLoading = false;
}

void LoadsceneController::Abandon() {
  abandoned_ = true;
  // The routines are cut off wherever they stand and never reach their own last steps, so the
  // overlay and both flags are reset below.
  StopRoutines();
  StopListeningToOpenAds();
  loader->SetActive(false);
  loadingOpen = false;
  isLoading = false;
}

void LoadsceneController::OnFrame() {
  if (endTrackTimePlay) return;
  timePlayGame += FrameTime();
  timeShowRate += FrameTime();
  if (timePlayGame > _5min) TrackEvent();
}

void LoadsceneController::TrackEvent() {
  timePlayGame = 0;
  const auto& tokens = services::Get().settings.milestoneTokens;
  services::Get().attribution->SendEvent(tokens.at(sessionPlay));
  // With three tokens, one is sent after each of the first three stretches of five minutes; at
  // index 2 the last is reached and OnFrame stops counting. The list must hold at least one token,
  // as `at` throws on an empty one.
  endTrackTimePlay = sessionPlay + 1 == tokens.size();
  if (!endTrackTimePlay) ++sessionPlay;
}

void LoadsceneController::ShowPopupRate() {
  timeShowRate = 0;
  if (prefs::GetInt(RatePanelController::kRatedKey) == 1) return;
  RatePanel->SetActive(true);
  IsShowRate = true;
}
