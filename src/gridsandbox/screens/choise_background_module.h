#pragma once

#include "core/singleton.h"
#include "engine/graphics/sprite.h"

namespace engine {
class SpriteRenderer;
}
class UISelectedButtton;
enum class ACTION;

/// Lets the player change the grid room's backdrop, for this visit.
class ChoiseBackgroundModule : public Singleton<ChoiseBackgroundModule> {
 public:
  static void Describe(engine::Class<ChoiseBackgroundModule>& c);

  void OnStart() override;

  void ChoiseBG(int index);
  /// The four buttons' actions.
  void Select0() { ChoiseBG(0); }
  void Select1() { ChoiseBG(1); }
  void Select2() { ChoiseBG(2); }
  void Select3() { ChoiseBG(3); }
  /// The toggle.
  void ChoiseBgOpen();
  /// Closes the panel and ends the current action.
  void Hide();

 private:
  /// The panel is open exactly while the action is `ChoiseBG`.
  void OnChangeMainAction(ACTION action);

  std::vector<engine::Sprite> backgrounds;
  engine::Ref<engine::SpriteRenderer> bgRenderer;
  /// One for each background.
  std::vector<engine::Ref<UISelectedButtton>> selectedButttons;
  engine::Ref<UISelectedButtton> choiseBGButton;
  engine::Ref<engine::Object> choiseBgPanel;
};
