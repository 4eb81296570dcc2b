#pragma once

#include "core/singleton.h"
#include "gridsandbox/item_object.h"

namespace engine {
class Animator;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

/// Shows off a level that was just bought.
class UnlockPopupController : public Singleton<UnlockPopupController> {
 public:
  static void Describe(engine::Class<UnlockPopupController>& c);

  void ShowPopup(const ItemHandle& unlockedObject, int unlockedLevel);
  /// Plays it out, then closes it.
  void ClaimClicked();
  void ClosePanel() { UnlockPanel->SetActive(false); }

  engine::Ref<engine::Object> UnlockPanel;
  engine::Ref<engine::ui::Text> objectName;
  engine::Ref<engine::ui::Image> bg;
  engine::Ref<engine::ui::Image> icon;
  /// The backgrounds by level; the last serves for higher ones.
  std::vector<engine::Sprite> levelSprite;
  engine::Ref<engine::Animator> currentAnim;

 private:
  engine::RoutineHandle closing_;
};
