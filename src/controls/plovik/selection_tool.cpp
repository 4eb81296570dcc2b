/*
 * Turns taps and held fingers into a list of selected objects. Touch events arrive through
 * handlers registered at start, while the frame update times a hold and, past the threshold,
 * redraws the rectangle and reselects by it. Taps and rectangles both change the list inside
 * ChangeSelection, which closes the open editor first. Objects can be destroyed while selected, so
 * readers go through IsNotEmpty or Selected, which prune the list. The mode shared through
 * MainActionController decides which gestures count.
 */
#include "controls/plovik/selection_tool.h"

#include "controls/camera_rig.h"
#include "controls/grab_tool.h"
#include "controls/item_bar.h"
#include "controls/plovik/selectable_object.h"
#include "controls/rewards.h"
#include "controls/touch_dispatcher.h"
#include "core/layers.h"
#include "engine/graphics/line_renderer.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/describe.h"
#include "machines/world_control.h"

using namespace engine;
using namespace controls;

namespace Plovik {
namespace {

bool Contains(const Selectables& list, const SelectableObject* wanted) {
  return std::ranges::any_of(list, [wanted](const auto& each) { return each.get() == wanted; });
}

/// What a body or collider belongs to. An item that is still locked cannot be selected.
Ref<SelectableObject> SelectableOf(const Component& part) {
  return part.GetInParents<RewardLock>() ? nullptr : part.GetInParents<SelectableObject>();
}

/// Whether the finger rests on the scene, at no other work. Two fingers are a pinch.
bool IsFingerHeld() {
  const TouchDispatcher& touch = *TouchDispatcher::Current();
  return touch.firstPointIsTouchDown && !touch.secondPointIsTouchDown && !touch.lastClickOnUI &&
         !CameraRig::Current()->isMoving() && !GrabTool::Current()->holding;
}

}  // namespace

void SelectionTool::Describe(Class<SelectionTool>& c) {
  c.Readout("currentSelectedObjects", &SelectionTool::currentSelectedObjects)
      .Field("selectedColor", &SelectionTool::selectedColor)
      .Field("selectMask", &SelectionTool::selectMask)
      .Field("lineRend", &SelectionTool::lineRend)
      .Field("multiselectThreshold", &SelectionTool::multiselectThreshold)
      .Readout("isSelecting", &SelectionTool::isSelecting)
      .Readout("isInControl", &SelectionTool::isInControl)
      .Operation("ShowSelectPanel", &SelectionTool::ShowSelectPanel);
}

void SelectionTool::OnStart() {
  TouchDispatcher& touch = *TouchDispatcher::Current();
  touch.FirstPointDown.Add(this, &SelectionTool::OnFirstPointDown);
  touch.FirstPointSingleClick.Add(this, &SelectionTool::OnSingleClicked);
  touch.FirstPointUp.Add(this, &SelectionTool::OnFirstPointUp);
}

void SelectionTool::OnFrame() {
  // In these modes, or with an editor open, a rectangle already under way is ended too, not just
  // kept from starting.
  const bool paused = isInControl || Mode() == ACTION::Rope || Mode() == ACTION::Natural || Mode() == ACTION::Erase;
  if (paused || !IsFingerHeld()) {
    if (isSelecting) EndRectangle();
  } else if (multiselectDelta < multiselectThreshold) {
    // At 60 frames a second, the default half second takes about 30 frames. A hold that is
    // interrupted before the rectangle starts keeps its count until the finger lifts.
    multiselectDelta += FrameTime();
  } else {
    DrawRectangle();
  }
}

void SelectionTool::UpdateSelected(bool select) {
  for (const auto& each : Selected()) select ? each->OnSelected() : each->OnUnSelected();
  // Comes last, since the loop above needs the list to reach the objects whose tint goes.
  if (!select) currentSelectedObjects.clear();
}

bool SelectionTool::IsNotEmpty() {
  EraseGone(currentSelectedObjects);
  return !currentSelectedObjects.empty();
}

Selectables SelectionTool::Selected() { return IsNotEmpty() ? currentSelectedObjects : Selectables{}; }

Ref<SelectableObject> SelectionTool::SingleSelected() {
  return IsNotEmpty() && currentSelectedObjects.size() == 1 ? currentSelectedObjects.front() : nullptr;
}

Vec2 SelectionTool::CalculateCentroid() {
  const Selectables selected = Selected();
  Vec2 centerPoint;
  // Each position is divided before adding: (0, 0) and (4, 2) give (2, 1). With nothing selected
  // the loop never runs, so there is no division by zero.
  for (const auto& each : selected) centerPoint += each->Position() / static_cast<float>(selected.size());
  return centerPoint;
}

void SelectionTool::OnFirstPointDown(Vec2 /*pos*/) {
  // Noted at the press, because OnSingleClicked hears of the tap only later.
  touchBeganErasing_ = Mode() == ACTION::Erase || ItemBar::Current()->EraseObject;
}

void SelectionTool::OnSingleClicked(Vec2 pos) {
  if (Mode() == ACTION::Rope || Mode() == ACTION::Natural || Mode() == ACTION::Spawn) return;
  // Stands before the checks below, so even a tap on the interface leaves multi-select.
  if (Mode() == ACTION::MultiSelect) ChangeMode(ACTION::CameraController);
  const TouchDispatcher& touch = *TouchDispatcher::Current();
  if (touch.lastClickOnUI || touchBeganErasing_) return;
  if (machines::IsPushButtonAt(TouchDispatcher::GetWorldPos(pos))) return;  // The panel would cover the show.

  const Pick pick = touch.GetColliderOnPoint(pos, selectMask);
  // A tap on nothing empties the selection, one on a selectable object adds it, and one on
  // something that cannot be selected leaves the list as it was. The panel is refreshed in all
  // three cases.
  ChangeSelection([&] {
    if (!pick) {
      UpdateSelected(false);
      if (Mode() == ACTION::Properties) ChangeMode(ACTION::CameraController);
    } else if (const auto tapped = SelectableOf(*pick.rig)) {
      if (!Contains(currentSelectedObjects, tapped)) currentSelectedObjects.push_back(tapped);
      // Reaches the objects selected earlier as well, so OnSelected must bear being repeated.
      UpdateSelected(true);
    }
  });
  ShowSelectPanel();
}

void SelectionTool::ChangeSelection(const std::function<void()>& change) {
  // An editor holds a number being typed until it closes. A press elsewhere ends the typing, but a second finger's tap
  // on the number field can begin it in the very frame in which the first finger's tap is heard, and closing the
  // editor only once the new objects are in would hand them the number: a bullet size for a limb, say.
  CloseEditor();
  change();
}

void SelectionTool::DrawRectangle() {
  if (Mode() != ACTION::MultiSelect) ChangeMode(ACTION::MultiSelect);
  const Vec2 currentMousePosition = TouchDispatcher::Current()->firstPointInWorldPoint();
  // Only the first frame of a rectangle sets the fixed corner; later frames find isSelecting
  // already true.
  if (!std::exchange(isSelecting, true)) initialMousePosition = currentMousePosition;
  if (ItemBar::Current()->HasSelection()) ClearSelectedItem();

  const Vec2 from = initialMousePosition;
  const Vec2 to = currentMousePosition;
  // The first corner is repeated as a fifth point to close the outline.
  lineRend->points = {from, {from.x, to.y}, to, {to.x, from.y}, from};
  lineRend->SetEnabled(true);
  SelectExactly(Rect::Spanning(from, to));
}

void SelectionTool::SelectExactly(const Rect& box) {
  ChangeSelection([&] {
    Selectables inside;
    // Looks in the layers other than scenery and does not use selectMask, which applies to taps.
    for (const auto& collider : OverlapBoxAll(box.Center(), box.Size(), 0, LayerMask().Without(layers::kScenery))) {
      const auto touched = SelectableOf(*collider);
      if (!touched) continue;
      // An object with several colliders can be listed more than once; this does no harm, as the
      // list only answers whether something is inside.
      inside.push_back(touched);
      if (Contains(currentSelectedObjects, touched)) continue;
      currentSelectedObjects.push_back(touched);
      UpdateSelected(true);
    }
    for (const auto& each : Selected()) {
      // The tint has to go before the erase below, after which the dropped objects could no longer
      // be reached from the list.
      if (!Contains(inside, each)) each->OnUnSelected();
    }
    std::erase_if(currentSelectedObjects, [&inside](const auto& each) { return !Contains(inside, each); });
  });
}

void SelectionTool::EndRectangle() {
  isSelecting = false;
  // A finger that is still down must hold for the full threshold again before another rectangle
  // starts.
  multiselectDelta = 0;
  lineRend->SetEnabled(false);
  if (IsNotEmpty()) ShowSelectPanel();
  if (Mode() == ACTION::MultiSelect) ChangeMode(ACTION::CameraController);
}

}  // namespace Plovik
