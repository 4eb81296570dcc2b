/*
 * Tracks whether a finger is over the open bin, and removes placed items through a button.
 * TrashOpen arms the hover handling; a finger that enters sets OnTrash, and one that leaves clears
 * it after a short delay. Placed objects are stacked as they are added. A delete first drops those
 * already gone, then removes the top one and flies its picture into the bin.
 */
#include "gridsandbox/screens/trash_bin.h"

#include "engine/animation/tween.h"
#include "engine/scene/describe.h"
#include "engine/ui/frame.h"
#include "engine/ui/image.h"
#include "gridsandbox/button_click.h"
#include "gridsandbox/item_scene_controller.h"
#include "gridsandbox/spawn_item_controller.h"
#include "gridsandbox/toast_message.h"

using namespace engine;

void TrashBin::Describe(Class<TrashBin>& c) {
  c.Field("OnTrash", &TrashBin::OnTrash)
      .Field("trashImage", &TrashBin::trashImage)
      .Field("openImg", &TrashBin::openImg)
      .Field("closeImg", &TrashBin::closeImg)
      .Field("deleteButton", &TrashBin::deleteButton)
      .Field("trashPrefap", &TrashBin::trashPrefap)
      .Operation("SuccessDelete", &TrashBin::SuccessDelete);
}

void TrashBin::OnStart() {
  deleteButton->SetupButton([this] { DeleteClicked(); });
}

void TrashBin::TrashOpen() {
  isOpen = true;
  trashImage->sprite = openImg;
}

void TrashBin::TrashClose() {
  isOpen = false;
  trashImage->sprite = closeImg;
  // Clears OnTrash at once, without the delay for a leaving finger, so a drop has to be checked
  // before the bin is closed.
  CloseTrash();
}

void TrashBin::OnPointerEnter(const ui::Pointer& /*pointer*/) {
  if (!isOpen) return;
  // A finger that comes back within 0.1 seconds would otherwise have its hover cleared by the
  // earlier exit.
  leaving_.Stop();
  trashImage->color = {0, 1, 0};
  OnTrash = true;
}

void TrashBin::OnPointerExit(const ui::Pointer& /*pointer*/) {
  // A finger that lifts also leaves, and the drop has to be heard of first.
  constexpr float kLingerSeconds = 0.1F;
  leaving_.Stop();
  leaving_ = After(kLingerSeconds, [this] { CloseTrash(); });
}

void TrashBin::CloseTrash() {
  trashImage->color = {};
  OnTrash = false;
}

void TrashBin::AddDeleteElement(Object* placed) {
  EraseGone(deleteStack);
  deleteStack.emplace_back(placed);
}

void TrashBin::SuccessDelete() {
  // A doomed item still exists until its destruction takes effect, so it is dropped along with
  // those already gone before the top is taken.
  std::erase_if(deleteStack, [](const Ref<Object>& placed) { return !placed || placed->IsDoomed(); });
  ToastMessage::Instance()->Log(deleteStack.empty() ? "No item to delete." : "Item deleted.");
  if (deleteStack.empty()) return;
  const auto placed = deleteStack.back()->Get<ItemSceneController>();
  deleteStack.pop_back();
  // Position and sprite are read while the item still exists, and the spawner forgets it before it
  // is destroyed.
  CreatVisual(placed->Position(), placed->GetItemSprite());
  SpawnItemController::Instance()->ForgetCharacter(placed);
  placed->object().Destroy();
}

void TrashBin::CreatVisual(Vec2 position, const Sprite& picture) {
  constexpr float kShrinkSeconds = 0.75F;
  constexpr float kFlightSeconds = 1;
  const Ref<Object> flying = InstantiateUnder(trashPrefap, &object());
  flying->Get<ui::Image>()->sprite = picture;
  flying->Get<ui::Frame>()->SetWorldPoint(position);
  TweenScale(*flying, {0.5, 0.5}, kShrinkSeconds);
  // The picture is a child of the bin, so local zero is the bin's own origin. It is destroyed as
  // the flight ends, a quarter of a second after it has shrunk to half size.
  TweenLocalMove(*flying, {}, kFlightSeconds);
  flying->Destroy(kFlightSeconds);
}
