/*
 * Decides when the shared grab tool may take a body and when that body may follow the finger.
 * Taking one switches the mode to `ObjectInteractive`, and the announcement of that mode is what
 * makes the tool active; any other mode drops the held body. A tap ends the hold and then goes to
 * the tapped object.
 */
#include "controls/plovik/interactor_controller.h"

#include "controls/item_bar.h"
#include "controls/touch_dispatcher.h"
#include "core/grabable.h"
#include "engine/physics/queries.h"

using namespace engine;
using controls::ItemBar;
using controls::TouchDispatcher;

namespace Plovik {
namespace {

/// A held body stays put for this long, so that a tap does not drag it.
constexpr float kFollowDelay = 0.25F;
constexpr float kTapRadius = 0.25F;

ACTION Mode() { return MainActionController::Instance()->currentAction; }

}  // namespace

void InteractorController::OnStart() {
  GrabTool::OnStart();
  MainActionController::Instance()->ChangeAction.Add(this, &InteractorController::ChangeController);
  TouchDispatcher::Current()->FirstPointSingleClick.Add(this, &InteractorController::OnSingleClick);
}

void InteractorController::ChangeController(ACTION action) {
  IsActiveBehavior = action == ACTION::ObjectInteractive;
  if (!IsActiveBehavior) ClearHold();
}

void InteractorController::OnTouchDown(Vec2 pos) {
  // In these modes a touch is left alone entirely, so it neither grabs nor changes the mode.
  for (const ACTION busy : {ACTION::Natural, ACTION::MultiSelect, ACTION::Properties, ACTION::Rope}) {
    if (Mode() == busy) return;
  }
  if (ItemBar::Current()->EraseObject) return;
  deltaBegin = 0;
  if (TouchDispatcher::Current()->lastClickOnUI) return;
  // A miss hands the finger to the camera, but only from the interactive mode; a miss while
  // spawning, for example, leaves the mode as it is.
  if (!GrabAt(pos) && IsActiveBehavior) MainActionController::Instance()->ChangeMainAction(ACTION::CameraController);
}

bool InteractorController::AllowTake() {
  if (Mode() == ACTION::Erase) return false;
  // Needed even when this mode is already current, as it is at first: `IsActiveBehavior` starts
  // false and becomes true through the announcement.
  MainActionController::Instance()->ChangeMainAction(ACTION::ObjectInteractive);
  return true;
}

bool InteractorController::AllowFollow() {
  // Adds a frame's time per call, so it must be called once a frame while a body is held.
  deltaBegin += FrameTime();
  return IsActiveBehavior && deltaBegin > kFollowDelay;
}

void InteractorController::OnSingleClick(Vec2 pos) {
  OnTouchUp(pos);  // The click is announced before the release.
  if (TouchDispatcher::Current()->lastClickOnUI || ItemBar::Current()->HasSelection()) return;
  if (Mode() == ACTION::Properties) return;
  // The first collider with a click action on it or its parents takes the tap; the others get
  // nothing.
  for (const auto& collider : OverlapCircleAll(TouchDispatcher::GetWorldPos(pos), kTapRadius)) {
    if (const auto action = collider->GetInParents<ISingleClickAction>()) {
      action->OnClick(pos);
      return;
    }
  }
}

}  // namespace Plovik
