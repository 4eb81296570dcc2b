/*
 * Turns a drag into a rope. Touching down picks the start body, each frame previews the line to
 * the finger, and lifting ties the rope to another body, to a new pin, or not at all. These steps
 * share `start_` and the chosen kind, and both are cleared once a drag has been dealt with.
 */
#include "controls/rope_tool.h"

#include "controls/rope.h"
#include "controls/rope_pin.h"
#include "controls/touch_dispatcher.h"
#include "core/layers.h"
#include "engine/graphics/line_renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/describe.h"

using namespace engine;

namespace controls {

void RopeTool::Describe(Class<RopeTool>& c) {
  c.Field("previewR", &RopeTool::previewR)
      .Field("currentSelectedRope", &RopeTool::currentSelectedRope)
      .Field("wiredRopePrefap", &RopeTool::wiredRopePrefap)
      .Field("elasticPrefap", &RopeTool::elasticPrefap)
      .Field("steelPrefap", &RopeTool::steelPrefap)
      .Field("springPrefap", &RopeTool::springPrefap)
      .Field("pinPrefap", &RopeTool::pinPrefap)
      .Field("clickLayerMask", &RopeTool::clickLayerMask)
      .Field("minSelectRadius", &RopeTool::minSelectRadius)
      .Field("maxSelectRadius", &RopeTool::maxSelectRadius);
}

void RopeTool::OnStart() {
  TouchDispatcher& touch = *TouchDispatcher::Current();
  touch.FirstPointSingleClick.Add(this, &RopeTool::OnSingleClick);
  touch.FirstPointDown.Add(this, &RopeTool::OnTouchDownOne);
  touch.FirstPointUp.Add(this, &RopeTool::OnTouchUpOne);
}

void RopeTool::OnFrame() {
  const TouchDispatcher& touch = *TouchDispatcher::Current();
  const bool stringing = isSelected() && start_ && touch.firstPointIsTouchDown;
  previewR->SetEnabled(stringing);
  if (stringing) previewR->points = {start_.outPos, touch.firstPointInWorldPoint()};
}

void RopeTool::ClearRope() {
  currentSelectedRope = RopeType::None;
  ShowChosenKind();
}

void RopeTool::ToggleKind(RopeType kind) {
  // Steel chosen while Wire is active gives Steel; chosen again, it gives None.
  currentSelectedRope = kind == currentSelectedRope ? RopeType::None : kind;
  ShowChosenKind();
}

void RopeTool::OnTouchDownOne(Vec2 pos) {
  // Comes before the early return, so a touch that is ignored cannot leave the last drag's start
  // behind.
  start_ = {};
  if (!IsActiveBehavior || TouchDispatcher::IsPointerOverUIElement()) return;
  if (isSelected()) {
    // May find no body; the drag then shows no preview and ties nothing.
    start_ = GetColliderOnPoint(pos);
  } else {
    LeaveRopeMode();
  }
}

void RopeTool::OnTouchUpOne(Vec2 pos) {
  if (TouchDispatcher::Current()->liftCancelled) start_ = {};  // The rope is dropped rather than tied.
  // The collider is tested as well, since `TieTo` needs it to find the start point anew.
  if (!start_ || !start_.collider || !isSelected()) return;
  const Vec2 finger = TouchDispatcher::GetWorldPos(pos);
  // A rope needs two different bodies, so finding the start body again counts as finding no end.
  if (const Pick end = GetColliderOnPoint(pos); end && end.rig != start_.rig) {
    TieTo(end.rig, end.outPos, nullptr);
  } else if (BodyAt(finger, LayerMask().Without(layers::kScenery))) {
    OnRefused();
  } else {
    const auto pin = Instantiate(pinPrefap, finger);
    // Links the two both ways: the rope gets the pin through `TieTo`, and the pin gets the rope,
    // so each can take the other with it.
    pin->Get<RopePin>()->Rope = TieTo(pin->Get<RigidBody>(), finger, pin);
  }
  // Reached after a refusal too, so the kind has to be chosen again even though no rope was made.
  start_ = {};
  ClearRope();
}

// The click is announced before the release, so a quick flick makes no rope.
void RopeTool::OnSingleClick(Vec2 /*pos*/) {
  // With the kind cleared, the release that follows finds nothing selected and returns before
  // tying.
  if (!TouchDispatcher::Current()->IsTouchOnUI()) ClearRope();
}

Pick RopeTool::GetColliderOnPoint(Vec2 pos) const {
  return BodyNear(TouchDispatcher::GetWorldPos(pos), Reach(), clickLayerMask);
}

const Template& RopeTool::ChosenTemplate() const {
  switch (currentSelectedRope) {
    case RopeType::Steel:
      return steelPrefap;
    case RopeType::Spring:
      return springPrefap;
    case RopeType::Bandage:
      return elasticPrefap;
    default:
      // Serves Wire. None would land here as well, but `OnTouchUpOne` returns before tying when no
      // kind is chosen.
      return wiredRopePrefap;
  }
}

Ref<Object> RopeTool::TieTo(RigidBody* endRb, Vec2 endPos, Object* pin) const {
  // The body may have moved since the finger came down on it.
  const Vec2 startPos = start_.collider->ClosestPoint(start_.outPos);
  const auto newRope = Instantiate(ChosenTemplate(), startPos);
  newRope->Get<Rope>()->SetupRope(start_.rig, startPos, endRb, endPos, pin);
  return newRope;
}

}  // namespace controls
