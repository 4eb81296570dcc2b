#pragma once

#include "fighters/grid/ragdoll_controller.h"

namespace engine {
class Skeleton;
}

/// A walker whose stride is an animation: it slides along on its leading foot and faces the way it goes.
class Charectercontroller : public RagdollController {
 public:
  static void Describe(engine::Class<Charectercontroller>& c);

  void PlacementCompleted() override;
  /// Does nothing while the animation started under that name plays.
  virtual void SetAnim(const std::string& anim, const std::string& name, float timeScale, bool loop);

  engine::Ref<engine::Skeleton> SkeletonAnimation;
  std::string RunAnim;
  std::string currentAnim;
  /// Drawn facing left.
  engine::Ref<BodyPath> body;

 protected:
  void CheckInWater() override;
  void Move() override { PushAhead(moveLeft ? leftFoot : rightFoot, minForce); }
  void FaceAhead() override;
};

/// A character that is pushed along as one body, and hops once every `moveStep`.
class GridHopper : public RagdollController {
 public:
  static void Describe(engine::Class<GridHopper>& c);

  engine::Ref<engine::RigidBody> body;

 protected:
  void CheckInWater() override;
  void Move() override;

 private:
  void Jump();
};
