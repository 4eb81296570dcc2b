#pragma once

#include "engine/scene/component.h"

namespace Plovik {

/// Asks for a rating after every seven to ten minutes of play, until the player has given one.
class RateController : public engine::Component {
 public:
  static void Describe(engine::Class<RateController>& c);
  void OnStart() override;
  void OnFrame() override;

  void ShowPopup();
  void ShowRatePanel() { ShowPopup(); }
  /// Only thanks the player.
  void LowRate();
  /// Opens the store's page.
  void HighRate();
  void Closerate();
  void CloseThanks() { thanksPanel->SetActive(false); }
  void BeginTracking() { isTracking = true; }

  bool isTracking = false;
  engine::Ref<engine::Object> ratePanel;
  engine::Ref<engine::Object> thanksPanel;
  float timeToShow = 0;
  float deltaTime = 0;

 private:
  void RestartCount();
};

}  // namespace Plovik
