/*
 * Adds up frame time while tracking is on and opens the rating panel once a randomly drawn wait
 * has passed. Either answer stores a mark in the preferences, which ends the tracking and keeps it
 * off at later starts. Closing the panel without an answer starts another wait.
 */
#include "controls/plovik/rate_controller.h"

#include "engine/random.h"
#include "engine/scene/describe.h"
#include "engine/storage/preferences.h"
#include "services/services.h"

using namespace engine;

namespace Plovik {
namespace {

constexpr const char* kRatedKey = "hasRate";
constexpr float kShortestWait = 420;
constexpr float kLongestWait = 600;
constexpr int kTopRating = 5;

bool HasRated() { return prefs::GetInt(kRatedKey) > 0; }

}  // namespace

void RateController::Describe(Class<RateController>& c) {
  c.Field("isTracking", &RateController::isTracking)
      .Field("ratePanel", &RateController::ratePanel)
      .Field("thanksPanel", &RateController::thanksPanel)
      .Field("timeToShow", &RateController::timeToShow)
      .Field("deltaTime", &RateController::deltaTime)
      .Operation("ShowPopup", &RateController::ShowPopup)
      .Operation("ShowRatePanel", &RateController::ShowRatePanel)
      .Operation("LowRate", &RateController::LowRate)
      .Operation("HighRate", &RateController::HighRate)
      .Operation("Closerate", &RateController::Closerate)
      .Operation("CloseThanks", &RateController::CloseThanks)
      .Operation("BeginTracking", &RateController::BeginTracking);
}

void RateController::OnStart() {
  // Replaces any `timeToShow` set in the scene. With the default of 0 the panel would open almost
  // at once.
  RestartCount();
  isTracking = !HasRated();
}

void RateController::OnFrame() {
  if (!isTracking) return;
  deltaTime += FrameTime();
  if (deltaTime > timeToShow) ShowPopup();
}

void RateController::ShowPopup() {
  // Counting pauses while the panel is open, and `Closerate` resumes it with the fresh wait drawn
  // here.
  isTracking = false;
  RestartCount();
  ratePanel->SetActive(true);
}

void RateController::LowRate() {
  // Must be stored before `Closerate`, which would otherwise find no rating and resume tracking.
  prefs::SetInt(kRatedKey, 1);
  thanksPanel->SetActive(true);
  Closerate();
}

void RateController::HighRate() {
  prefs::SetInt(kRatedKey, 1);
  services::Get().store->OpenPage(kTopRating);
  Closerate();
}

void RateController::Closerate() {
  ratePanel->SetActive(false);
  if (!HasRated()) BeginTracking();
}

void RateController::RestartCount() {
  deltaTime = 0;
  timeToShow = RandomFloat(kShortestWait, kLongestWait);
}

}  // namespace Plovik
