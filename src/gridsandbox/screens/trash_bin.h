#pragma once

#include "core/singleton.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/template.h"
#include "engine/ui/pointer.h"

namespace engine::ui {
class Image;
}
class ButtonClick;

/// The bin that opens for a dragged item, and the button that removes the placed items, newest first.
class TrashBin : public Singleton<TrashBin>, public engine::ui::PointerHandler {
 public:
  static void Describe(engine::Class<TrashBin>& c);

  void OnStart() override;
  void OnPointerEnter(const engine::ui::Pointer& pointer) override;
  void OnPointerExit(const engine::ui::Pointer& pointer) override;

  void TrashOpen();
  void TrashClose();
  void AddDeleteElement(engine::Object* placed);
  void DeleteClicked() { SuccessDelete(); }
  /// Removes the newest item that is still there.
  void SuccessDelete();
  /// Flies a picture from a world point into the bin.
  void CreatVisual(engine::Vec2 position, const engine::Sprite& picture);

  /// The finger is over the open bin.
  bool OnTrash = false;
  engine::Ref<engine::ui::Image> trashImage;
  engine::Sprite openImg;
  engine::Sprite closeImg;
  engine::Ref<ButtonClick> deleteButton;
  engine::Template trashPrefap;

 private:
  void CloseTrash();

  bool isOpen = false;
  std::vector<engine::Ref<engine::Object>> deleteStack;
  engine::RoutineHandle leaving_;
};
