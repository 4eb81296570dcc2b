/*
 * A touch picks a body near the finger and hinges it to the tool's own body, which is then driven
 * after the finger frame by frame. `GrabAt` and `OnTouchUp` begin and end a hold, `OnFrame`
 * carries it out, and `LetGo` resets the flags, the held body and the hinge together. A body
 * marked by `KeepHold` can outlast the touch: the tool then rests at `lastHoldPoint` until a new
 * touch on that body makes it follow again. Bodies with an `IGrabableObject` hear when a grab
 * begins and ends.
 */
#include "controls/grab_tool.h"

#include "controls/rewards.h"
#include "controls/touch_dispatcher.h"
#include "core/controller_weapone.h"
#include "core/grabable.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/line_renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/runtime.h"
#include "engine/scene/describe.h"
#include "engine/ui/canvas.h"

using namespace engine;

namespace controls {

constexpr float kOffsetSeconds = 0.5F;

void GrabTool::Describe(Class<GrabTool>& c) {
  c.Field("lineRenderer", &GrabTool::lineRenderer)
      .Field("clickLayerMask", &GrabTool::clickLayerMask)
      .Field("holding", &GrabTool::holding)
      .Field("holdingObject", &GrabTool::holdingObject)
      .Field("minSelectRadius", &GrabTool::minSelectRadius)
      .Field("maxSelectRadius", &GrabTool::maxSelectRadius)
      .Field("offsetValue", &GrabTool::offsetValue)
      .Field("room", &GrabTool::room);
}

void GrabTool::OnWake() {
  SceneService::OnWake();
  rb = Get<RigidBody>();
  hinge = Get<HingeJoint>();
  // Needs the hinge found above. It also clears any hold that content has set in `holding` or
  // `holdingObject`.
  LetGo();
}

void GrabTool::OnStart() {
  TouchDispatcher::Current()->FirstPointDown.Add(this, &GrabTool::OnTouchDown);
  TouchDispatcher::Current()->FirstPointUp.Add(this, &GrabTool::OnTouchUp);
}

void GrabTool::OnFrame() {
  if (holding && !holdingObject) LetGo();  // It was destroyed in the hand.
  const bool follows = holding && AllowFollow();
  if (follows) MoveTo(moveObject ? TouchDispatcher::Current()->firstPointPosition : lastHoldPoint);
  lineRenderer->SetEnabled(follows);
}

// Connects nothing itself: the hinge keeps whatever body `Take` attached.
void GrabTool::KeepHold(RigidBody* target) {
  holdingObject = target;
  keepHoldObject = true;
}

void GrabTool::UnHold(RigidBody* target) {
  holdingObject = target;
  if (target != nullptr) ReleaseAt(lastHoldPoint);
}

void GrabTool::ClearHold() {
  if (holdingObject) UnHold(holdingObject);
}

Pick GrabTool::PickAt(Vec2 pos) const {
  return BodyNear(ScreenToWorld(pos), FingerReach(minSelectRadius, maxSelectRadius), clickLayerMask);
}

bool GrabTool::GrabAt(Vec2 pos) {
  // The kept body may have been destroyed since the last touch, and its flag must not pass to the
  // next body.
  if (!holdingObject) keepHoldObject = false;
  const Pick pick = PickAt(pos);
  if (!pick) return false;

  if (const auto lock = pick.collider->GetInParents<RewardLock>()) {
    lock->RequestUnlock();
  } else if (keepHoldObject && pick.rig == holdingObject) {
    moveObject = true;
  } else {
    if (keepHoldObject) TellGrabEnded(holdingObject, pos);
    Take(pick, ScreenToWorld(pos));
  }
  return true;
}

void GrabTool::Take(const Pick& pick, Vec2 finger) {
  if (!AllowTake()) return;
  holding = moveObject = true;
  holdingObject = pick.rig;
  // Otherwise the first `MoveTo` would interpolate from where the previous drag ended.
  previousTarget_ = pick.outPos;
  object().SetPosition(pick.outPos);
  hinge->SetConnectedBody(pick.rig);
  // The tool already stands on the grab point, and the anchor is that same point in the body's own
  // space. Both ends of the hinge thus coincide, and the body hangs from where it was picked.
  hinge->SetConnectedAnchor(pick.rig->object().ToLocal(pick.outPos));
  hinge->SetEnabled(true);
  // Asked of the body, as at the release, so that a collider on a child counts too.
  needOffset = pick.rig->Get<IControllerWeapone>() != nullptr;
  if (const auto grabable = pick.rig->Get<IGrabableObject>()) grabable->BeginGrab(finger);
}

void GrabTool::OnTouchUp(Vec2 pos) {
  lastHoldPoint = pos;
  needOffset = false;
  if (keepHoldObject && holdingObject && holdingObject->Get<IGrabableObject>()) {
    moveObject = false;
  } else {
    ReleaseAt(pos);
  }
}

void GrabTool::ReleaseAt(Vec2 pos) {
  // `LetGo` empties `holdingObject`, so the body is remembered first. It hears of the end only
  // after the tool is free.
  const Ref<RigidBody> released = holdingObject;
  LetGo();
  TellGrabEnded(released, pos);
}

void GrabTool::TellGrabEnded(RigidBody* body, Vec2 pos) {
  if (body == nullptr) return;
  if (const auto grabable = body->Get<IGrabableObject>()) grabable->EndGrab(ScreenToWorld(pos));
}

void GrabTool::LetGo() {
  holding = keepHoldObject = false;
  holdingObject = nullptr;
  hinge->SetEnabled(false);
  hinge->SetConnectedBody(nullptr);
}

void GrabTool::MoveTo(Vec2 pos) {
  KeepWeaponBesideFinger();
  Vec2 target = ScreenToWorld(pos + holdOffset);
  if (room) target = {std::clamp(target.x, room->min.x, room->max.x), std::clamp(target.y, room->min.y, room->max.y)};

  // Frames come faster than steps. Heading for the newest position would make every fifth step twice as long, so the
  // tool heads for where the finger was exactly one frame before the step.
  const float untilStep = (1 - StepFraction()) * kStepSeconds;
  // If the step is due in half a frame, the point one frame before it lies midway between the last
  // two targets, and the factor is 0.5.
  rb->MovePosition(Lerp(previousTarget_, target, untilStep / kFrameSeconds));
  previousTarget_ = target;
  lineRenderer->points = {Position(), target};
}

void GrabTool::KeepWeaponBesideFinger() {
  if (!needOffset) {
    // A routine still running would go on writing `holdOffset` after the reset.
    changeOffsetAwait.Stop();
    holdOffset = currentOffset = {};
    return;
  }
  const TouchDispatcher& touch = *TouchDispatcher::Current();
  // The weapon is held on the side of the second finger, or of the screen's middle when there is
  // no second finger.
  const float toward = touch.secondPointIsTouchDown ? touch.secondPointPosition.x : ScreenSize().x / 2;
  // An `offsetValue` of 100 becomes 125 pixels on a screen 2400 wide.
  const float pixels = offsetValue * ScreenSize().x / ui::kReferenceSize.x;
  const Vec2 offset{touch.firstPointPosition.x < toward ? pixels : -pixels, 0};
  // Restarting the routine with an unchanged goal every frame would keep the glide from ever
  // finishing.
  if (offset == currentOffset) return;
  currentOffset = offset;
  changeOffsetAwait.Stop();
  changeOffsetAwait = Run(changeOffset(offset));
}

Routine GrabTool::changeOffset(Vec2 goal) {
  // Starting from the present offset keeps the weapon from jumping when the side changes during a
  // glide.
  const Vec2 start = holdOffset;
  for (float t = 0; t < 1;) {
    t += FrameTime() / kOffsetSeconds;
    holdOffset = Lerp(start, goal, t);
    co_await EndOfFrame();
  }
}

}  // namespace controls
