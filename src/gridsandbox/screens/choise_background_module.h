#pragma once

#include "core/singleton.h"
#include "engine/graphics/sprite.h"

namespace engine {
class SpriteRenderer;
}
class UISelectedButtton;

/// Lets the player change the grid room's backdrop, for this visit.
class ChoiseBackgroundModule : public Singleton<ChoiseBackgroundModule> {
 public:
  static void Describe(engine::Class<ChoiseBackgroundModule>& c);

  void OnStart() override;

  void ChoiseBG(int index);
  /// The toggle.
  void ChoiseBgOpen();
  /// Closes the panel and ends the current action.
  void Hide();

 private:
  void ShowPanel(bool open);

  std::vector<engine::Sprite> backgrounds;
  engine::Ref<engine::SpriteRenderer> bgRenderer;
  /// One for each background.
  std::vector<engine::Ref<UISelectedButtton>> selectedButttons;
  engine::Ref<UISelectedButtton> choiseBGButton;
  engine::Ref<engine::Object> choiseBgPanel;
};
