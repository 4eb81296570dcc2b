#pragma once

#include <optional>

#include "controls/picking.h"
#include "core/scene_service.h"

namespace engine {
class HingeJoint;
class LineRenderer;
}  // namespace engine

namespace controls {

/// Lets the finger drag any body. Its object carries a kinematic body that follows the finger and a hinge from which
/// the held body swings.
class GrabTool : public core::SceneService<GrabTool> {
 public:
  static void Describe(engine::Class<GrabTool>& c);
  void OnWake() override;
  /// Overrides call this first.
  void OnStart() override;
  void OnFrame() override;

  /// Keeps `target` held where the finger lifts, until `UnHold`.
  void KeepHold(engine::RigidBody* target);
  void UnHold(engine::RigidBody* target);
  void ClearHold();

  engine::Ref<engine::LineRenderer> lineRenderer;
  engine::LayerMask clickLayerMask;
  bool holding = false;
  float minSelectRadius = 0.25F;
  float maxSelectRadius = 1;
  engine::Ref<engine::RigidBody> holdingObject;
  /// How far beside the finger a weapon is held, in pixels of a screen 1920 wide.
  float offsetValue = 100;
  /// Screen pixels added to the finger's position.
  engine::Vec2 holdOffset;
  bool keepHoldObject = false;
  /// The inside of the room. The tool stays within it, so that nothing can be dragged through a wall.
  std::optional<engine::Rect> room;

 protected:
  /// By default every touch may grab.
  virtual void OnTouchDown(engine::Vec2 pos) { GrabAt(pos); }
  void OnTouchUp(engine::Vec2 pos);
  /// Asked just before a body is taken.
  virtual bool AllowTake() { return true; }
  /// Asked every frame in which a body is held; false leaves it where it is.
  virtual bool AllowFollow() { return true; }

  /// Takes the body at a screen point, or asks to unlock it. False when there is none.
  bool GrabAt(engine::Vec2 pos);
  Pick PickAt(engine::Vec2 pos) const;

 private:
  void Take(const Pick& pick, engine::Vec2 finger);
  void ReleaseAt(engine::Vec2 pos);
  static void TellGrabEnded(engine::RigidBody* body, engine::Vec2 pos);
  void LetGo();
  void MoveTo(engine::Vec2 pos);
  void KeepWeaponBesideFinger();
  engine::Routine changeOffset(engine::Vec2 goal);

  engine::Ref<engine::RigidBody> rb;
  engine::Ref<engine::HingeJoint> hinge;
  bool needOffset = false;
  engine::Vec2 currentOffset;
  engine::RoutineHandle changeOffsetAwait;
  /// Follow the live finger, rather than rest at `lastHoldPoint`.
  bool moveObject = false;
  engine::Vec2 lastHoldPoint;
  engine::Vec2 previousTarget_;
};

}  // namespace controls
