#pragma once

#include "engine/scene/component.h"

namespace controls {

class Rope;

/// A rope's hold on its start body: owns the joint, and ends the rope when the joint or the other body is gone.
class RopeConnection : public engine::Component {
 public:
  static void Describe(engine::Class<RopeConnection>& c);
  void OnStart() override;
  void OnJointBreak(engine::Joint& joint) override;
  void OnDestroy() override;

  /// Whether the joint and the body at its other end are still there.
  bool Holds() const;
  /// The rope's ends in the world. When it no longer holds, asking ends the rope and gives (0, 0).
  engine::Vec2 StartPosition();
  engine::Vec2 EndPosition();
  virtual void DestroyRope();

  engine::Ref<engine::Joint> currentJoint;
  engine::Ref<Rope> myRope;

 private:
  bool EndUnlessHolding();
};

}  // namespace controls
