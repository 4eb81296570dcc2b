#pragma once

#include <string>
#include <vector>

#include "core/singleton.h"

namespace engine {
class Animator;
class AudioSource;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine
class CameraController;
class CarController;
class ObjectManager;

/// One run of the car mode, from the start line to the result screen.
class CarModeManager : public Singleton<CarModeManager> {
 public:
  static constexpr const char* kSceneName = "GameStartCarMode";

  static void Describe(engine::Class<CarModeManager>& c);
  void OnStart() override;
  void OnFrame() override;

  void GasBtn(bool press) { GasBtnPressed = press; }
  void BrakeBtn(bool press) { BrakeBtnPressed = press; }
  /// Pauses, or resumes.
  void GamePause();

  /// Shows the fuel that is left, and ends the run when there is none.
  void FuelConsume();
  void FuelCharge();
  void GetCoin(int price);
  /// Only the first call counts.
  void StartGameOver();
  /// "cameraShutter", "coin", "crack", "refuel" or "engine", from its beginning.
  void PlaySound(const std::string& audioName);

  /// Banks the run's coins. Every way out of the scene goes through here.
  void LoadScene();
  void Reload();
  void Replay();
  void ReturnToMenu();

  engine::Ref<engine::ui::Image> fuelGauge;
  engine::Ref<engine::Object> fuelWarning;
  engine::Ref<engine::Animator> fadeIn;
  engine::Ref<engine::Object> pauseUI;
  engine::Ref<engine::Object> gameOverUI;
  engine::Ref<engine::ui::Text> moneyText;
  engine::Ref<engine::ui::Text> moneyEarnedText;
  engine::Ref<engine::ui::Text> distanceText;
  engine::Ref<engine::ui::Text> totaldistanceText;
  engine::Ref<engine::ui::Text> gameStateText;
  /// In the order of `PlaySound`'s names.
  std::vector<engine::Ref<engine::AudioSource>> audio;
  int totalMoney = 0;
  int moneyEarned = 0;
  engine::Ref<ObjectManager> objectManager;
  engine::Ref<CameraController> cameraController;
  bool GasBtnPressed = false;
  bool BrakeBtnPressed = false;
  bool isDie = false;
  bool ReachGoal = false;

 private:
  engine::Routine GameOver();
  int MetresDriven() const;

  engine::Ref<CarController> carController;
};
