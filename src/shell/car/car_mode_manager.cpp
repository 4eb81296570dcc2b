/*
 * Runs one drive: it fetches the scenery and the vehicle from the pool, points the camera at the
 * vehicle, and keeps the coins, the gauge and the result screen. The pedal flags set here are read
 * by the vehicle, which calls back once a frame to have its fuel shown. An empty tank, a crash and
 * the goal all end in the same call, and the first of them starts the closing routine. Coins live
 * in memory during the run and reach the saves when the scene is left.
 */
#include "shell/car/car_mode_manager.h"

#include <fmt/format.h>

#include <array>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/scene/describe.h"
#include "engine/storage/preferences.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/car/camera_controller.h"
#include "shell/car/car_controller.h"
#include "shell/car/object_manager.h"
#include "shell/car/saved_keys.h"

using namespace engine;

namespace {

constexpr Color kBackground{237.0F / 255, 1, 165.0F / 255, 0};
// Above this the red part of the gauge's colour rises, below it the green part falls. The two meet
// near yellow: just above 0.6 the colour is (0.8, 1, 0), and at 0.6 it is (1, 0.96, 0).
constexpr float kPlentyOfFuel = 0.6F;
constexpr float kLowFuel = 0.3F;
/// Time to watch the wreck before the result covers it.
constexpr float kFailureSeconds = 2.2F;
// A name's position here is the index of its source in `audio`, so the two lists must change
// together.
constexpr std::array<std::string_view, 5> kSoundNames{"cameraShutter", "coin", "crack", "refuel", "engine"};

/// From green through yellow to red.
Color GaugeColor(float fill) { return fill > kPlentyOfFuel ? Color{(1 - fill) * 2, 1, 0} : Color{1, fill * 1.6F, 0}; }

}  // namespace

void CarModeManager::Describe(Class<CarModeManager>& c) {
  using Self = CarModeManager;
  c.Field("fuelGauge", &Self::fuelGauge)
      .Field("fuelWarning", &Self::fuelWarning)
      .Field("fadeIn", &Self::fadeIn)
      .Field("pauseUI", &Self::pauseUI)
      .Field("gameOverUI", &Self::gameOverUI)
      .Field("moneyText", &Self::moneyText)
      .Field("moneyEarnedText", &Self::moneyEarnedText)
      .Field("distanceText", &Self::distanceText)
      .Field("totaldistanceText", &Self::totaldistanceText)
      .Field("gameStateText", &Self::gameStateText)
      .Field("audio", &Self::audio)
      .Field("totalMoney", &Self::totalMoney)
      .Field("moneyEarned", &Self::moneyEarned)
      .Field("objectManager", &Self::objectManager)
      .Field("cameraController", &Self::cameraController)
      .Field("GasBtnPressed", &Self::GasBtnPressed)
      .Field("BrakeBtnPressed", &Self::BrakeBtnPressed)
      .Field("isDie", &Self::isDie)
      .Field("ReachGoal", &Self::ReachGoal)
      .Operation("GasBtn", &Self::GasBtn)
      .Operation("BrakeBtn", &Self::BrakeBtn)
      .Operation("GamePause", &Self::GamePause)
      .Operation("LoadScene", &Self::LoadScene)
      .Operation("Reload", &Self::Reload)
      .Operation("Replay", &Self::Replay)
      .Operation("ReturnToMenu", &Self::ReturnToMenu);
}

void CarModeManager::OnStart() {
  // A run left from the pause screen leaves the time scale at 0, and the next one would start
  // frozen.
  SetTimeScale(1);
  if (fadeIn) fadeIn->SetTrigger("FadeIn");

  objectManager->GetObject("Country");
  Camera::Main()->background = kBackground;
  carController = objectManager->GetObject("Vehicle")->Get<CarController>();
  // The camera needs its vehicle before it is set up, because the setup reads the vehicle's
  // position and writes the start position that the distance is measured from.
  cameraController->vehiclePos = &carController->object();
  cameraController->SetUp();

  totalMoney = prefs::GetCount(car::keys::kMoney);
  moneyText->text = std::to_string(totalMoney);
}

void CarModeManager::OnFrame() {
  if (input::BackPressed()) GamePause();
  // The distance on screen stops updating once the result is shown.
  if (!gameOverUI->IsActiveSelf()) distanceText->text = fmt::format("{}m", MetresDriven());
  // Restarting the clip each frame makes its first beat a drone; the rest is heard as the engine winding down.
  if (GasBtnPressed || BrakeBtnPressed) PlaySound("engine");
}

void CarModeManager::GamePause() {
  const bool pause = !pauseUI->IsActiveSelf();
  pauseUI->SetActive(pause);
  SetTimeScale(pause ? 0 : 1);
}

// Called by the vehicle each frame. The warning comes on at 0.3 and goes off above 0.6; in between
// it stays as it was, so it does not flicker around one limit.
void CarModeManager::FuelConsume() {
  const float fill = Clamp01(carController->fuel);
  fuelGauge->fillAmount = fill;
  fuelGauge->color = GaugeColor(fill);
  if (fill > kPlentyOfFuel) fuelWarning->SetActive(false);
  if (fill <= kLowFuel && !isDie) fuelWarning->SetActive(true);
  // The exact comparison works because the fill is clamped: fuel that has dropped to -0.001 gives
  // exactly 0.
  if (fill == 0) StartGameOver();
}

void CarModeManager::FuelCharge() {
  carController->fuel = 1;
  fuelGauge->fillAmount = 1;
  PlaySound("refuel");
}

// Adds to both the balance and the run's own earnings, which the result screen shows separately.
// Nothing is saved yet.
void CarModeManager::GetCoin(int price) {
  totalMoney += price;
  moneyEarned += price;
  moneyText->text = std::to_string(totalMoney);
  moneyText->Get<Animator>()->SetTrigger("EarnMoney");
  PlaySound("coin");
}

void CarModeManager::StartGameOver() {
  // The flag is set in the same expression that tests it, so a crash on an empty tank starts one
  // routine, not two.
  if (!std::exchange(isDie, true)) Run(GameOver());
}

// Goes on over several frames: a failed run waits first, while a finished one goes straight on.
// The vehicle is held after that wait, so a wreck can still roll during it.
Routine CarModeManager::GameOver() {
  if (!ReachGoal) co_await Seconds(kFailureSeconds);
  carController->moveStop = true;
  fuelWarning->SetActive(false);
  co_await EndOfFrame();

  gameStateText->text = ReachGoal ? "<color=#FFFF4C>Game Complete!!</color>" : "<color=#FF4C4C>Game Over</color>";
  moneyEarnedText->text = fmt::format("+{} COINS", moneyEarned);

  // Measured after the wait, so metres rolled as a wreck count towards the result and the best
  // distance.
  const int distance = MetresDriven();
  // With no stored best, the first run sets one, even at 0 metres.
  const bool isBest = !prefs::Has(car::keys::kBestDistance) || prefs::GetCount(car::keys::kBestDistance) < distance;
  if (isBest) {
    prefs::SetInt(car::keys::kBestDistance, distance);
    prefs::Save();
  }
  totaldistanceText->text = fmt::format("{}{}m", isBest ? "New Best Distance : " : "Distance : ", distance);
  gameOverUI->SetActive(true);
  PlaySound("cameraShutter");
}

void CarModeManager::PlaySound(const std::string& audioName) {
  // An unknown name gives index 5, the length of the list, and fails the test below, so it plays
  // nothing. The same test covers an `audio` list that is too short.
  const auto index = static_cast<size_t>(std::ranges::find(kSoundNames, audioName) - kSoundNames.begin());
  if (index < std::min(kSoundNames.size(), audio.size())) audio[index]->Play();
}

void CarModeManager::LoadScene() { prefs::SetInt(car::keys::kMoney, totalMoney); }

void CarModeManager::Reload() { engine::LoadScene(kSceneName); }

// Banking must come first, since the reloaded scene reads its balance from the saves and would
// lose this run's coins.
void CarModeManager::Replay() {
  LoadScene();
  Reload();
}

void CarModeManager::ReturnToMenu() {
  LoadScene();
  engine::LoadScene("CarMenu");
}

int CarModeManager::MetresDriven() const {
  // The cast drops the fraction: 12.9 units past the start count as 12 metres.
  return static_cast<int>(carController->Position().x - carController->StartPos.x);
}
