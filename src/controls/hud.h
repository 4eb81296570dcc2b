#pragma once

#include <vector>

#include "core/scene_service.h"
#include "engine/scene/event.h"

namespace engine::ui {
class Text;
}
namespace fighters {
class Ragdoll;
}

namespace controls {

/// A sandbox's heads-up display, and the keeper of its list of living fighters.
class Hud : public core::SceneService<Hud> {
 public:
  static void Describe(engine::Class<Hud>& c);
  void OnWake() override;
  void OnStart() override { Setup(); }

  void Setup();
  /// Whether the item bar must refuse another character.
  bool IsFull() const { return std::ssize(currentCharacter) >= maxCharacter; }
  virtual void ToggleHideUI(bool show) = 0;
  void BackToHome();
  void OpenMenu() { Load(menuScene); }
  virtual void ResetScene() = 0;

  engine::Ref<engine::ui::Text> currentCoinText;
  engine::Ref<engine::ui::Text> characterCountText;
  /// Raised by a fighter: with true when it starts, with false when it dies and again when it is destroyed.
  engine::Event<fighters::Ragdoll*, bool> UpdateActorCount;
  int maxCharacter = 5;
  int menuScene = 0;
  /// In joining order. Walk a copy when fighters may die on the way.
  std::vector<engine::Ref<fighters::Ragdoll>> currentCharacter;

 protected:
  /// What the counter says before the numbers.
  virtual const char* CounterLabel() const = 0;
  /// Loads behind the loading screen.
  static void Load(int sceneIndex);

 private:
  void updateActor(fighters::Ragdoll* change, bool add);
};

}  // namespace controls
