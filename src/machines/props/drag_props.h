#pragma once

#include "core/grabable.h"
#include "engine/scene/component.h"

namespace engine {
class LineRenderer;
}

/// A hand for scenes without a grab tool: its kinematic body follows the pointer and holds a body by its hinge.
class MoveableRigidbody : public engine::Component {
 public:
  static void Describe(engine::Class<MoveableRigidbody>& c);
  void OnFrame() override;

  engine::Ref<engine::LineRenderer> lineRenderer;
  engine::LayerMask clickLayerMask;

 private:
  /// Jumps to the point, and takes the body there if there is one.
  void SetPosition(engine::Vec2 point);
  void MovePositon(engine::Vec2 point);

  bool holding = false;
};

/// Lets its body turn while a finger holds it, and no longer.
class GrabableFixPhysic : public engine::Component, public IGrabableObject {
 public:
  void BeginGrab(engine::Vec2 pos) override;
  void EndGrab(engine::Vec2 pos) override;
};
