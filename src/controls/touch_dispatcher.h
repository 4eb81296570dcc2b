#pragma once

#include "controls/picking.h"
#include "core/scene_service.h"
#include "engine/scene/event.h"

namespace controls {

/// The one place where a sandbox reads the touch screen. Tools listen to its events, which carry screen pixels.
class TouchDispatcher : public core::SceneService<TouchDispatcher> {
 public:
  static void Describe(engine::Class<TouchDispatcher>& c);
  void OnFrame() override;

  engine::Vec2 firstPointInWorldPoint() const { return GetWorldPos(firstPointPosition); }
  engine::Vec2 secondPointInWorldPoint() const { return GetWorldPos(secondPointPosition); }
  static engine::Vec2 GetWorldPos(engine::Vec2 pos);
  /// Whether the interface lies under the pointer right now.
  static bool IsPointerOverUIElement();
  /// Every element of the interface under the pointer, topmost first.
  static std::vector<engine::Ref<engine::Object>> GetEventSystemRaycastResults();
  /// Whether the touch belongs to the interface. A button that hides itself when pressed is no longer under the
  /// pointer by the time its tap is announced, so where the touch began counts too.
  bool IsTouchOnUI() const { return lastClickOnUI || IsPointerOverUIElement(); }
  /// The body under a screen point, or the nearest within a finger's reach.
  Pick GetColliderOnPoint(engine::Vec2 pos, engine::LayerMask targetLayerMask) const;

  engine::Event<engine::Vec2> FirstPointDown;
  engine::Event<engine::Vec2> FirstPointUp;
  engine::Event<engine::Vec2> SecondPointDown;
  engine::Event<engine::Vec2> SecondPointUp;
  /// A short press ended. Raised just before the listeners of `FirstPointUp` hear of it.
  engine::Event<engine::Vec2> FirstPointSingleClick;
  /// A press has lasted too long to be a click.
  engine::Event<> SingleCancel;

  bool firstPointIsTouchDown = false;
  bool secondPointIsTouchDown = false;
  /// The last touch of the first finger began on the interface.
  bool lastClickOnUI = false;
  /// A second finger has come down at some time. From then on a lone finger's release counts for both.
  bool secondHolding = false;
  /// Set while `FirstPointUp` or `SecondPointUp` is raised for a finger that was taken away rather than lifted (the
  /// window lost the focus, an advertisement came): listeners let go of what they hold, but do nothing that a lift
  /// does.
  bool liftCancelled = false;
  /// Clicks are raised only while this is set.
  bool singleClickTracking = true;
  float minSelectRadius = 0.25F;
  float maxSelectRadius = 1;
  /// Zero while the finger is up.
  engine::Vec2 firstPointPosition;
  engine::Vec2 secondPointPosition;
  float singleClickThreshold = 0.15F;

 protected:
  /// Called once everyone has heard that the first finger lifted.
  virtual void AfterFirstPointUp(engine::Vec2 /*pos*/) {}

 private:
  void TimeClick();
  void PressFirst();
  void LiftFirst(bool alone);

  float singleClickDelta = 0;
  bool singleClickProcessing = false;
};

}  // namespace controls
