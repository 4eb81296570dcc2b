#pragma once

#include <string>

#include "body/limb_base.h"
#include "engine/animation/skeleton.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace creatures {

/// What the skeleton creatures of the Kelmar and the grid set share: a target, and the ways of getting at it.
/// It is mixed into a component that stands on the same object as `rb`.
class Hunter {
 public:
  virtual ~Hunter() = default;

  /// The mirroring that turns it to its target. Walkers are drawn facing left, so for them this is 1 to go left.
  virtual int GetMoveDiretion() const { return -SideOfTarget(); }
  /// Loops the clip, unless `name` is the one it was last asked for.
  virtual void SetAnim(const std::string& clip, const std::string& name, float timeScale);

  /// A target farther than this is dropped.
  float lockRange = 5;
  /// It moves at `speed` x the frame time.
  float speed = 5;
  engine::Ref<body::LimbBase> currentTarget;
  engine::Ref<engine::RigidBody> rb;
  /// To the target, as last measured.
  float distance = 0;
  engine::Ref<engine::Skeleton> SkeletonAnimation;
  std::string RunAnim;
  std::string AttackAnim;
  std::string IdleAnim;

 protected:
  template <class Creature>
  static void DescribeHunter(engine::Class<Creature>& c) {
    c.Field("lockRange", &Hunter::lockRange)
        .Field("speed", &Hunter::speed)
        .Field("currentTarget", &Hunter::currentTarget)
        .Field("rb", &Hunter::rb)
        .Field("distance", &Hunter::distance)
        .Field("SkeletonAnimation", &Hunter::SkeletonAnimation)
        .Field("RunAnim", &Hunter::RunAnim)
        .Field("AttackAnim", &Hunter::AttackAnim)
        .Field("IdleAnim", &Hunter::IdleAnim)
        .Field("bodyCol", &Hunter::bodyCol);
  }

  /// A limb to go for, or none.
  virtual engine::Ref<body::LimbBase> PickTarget() const = 0;
  /// Without a target it picks one, and says no all the same: the chase begins with the next frame.
  bool HasTarget();
  /// Measures the distance, and drops a target beyond `lockRange`.
  bool KeepsTarget();
  /// -1 when the target lies to the left, else 1; 0 without one.
  int SideOfTarget() const;
  /// In units a second.
  float Pace() const;

  /// Mirrors it toward the target.
  void Turn();
  void Walk();
  /// Walks into the target, and attacks on the way once it is close.
  void Charge(float attackTimeScale);
  /// Points its nose at the target, belly down.
  void FaceTarget(float size = 1);
  void MoveAhead(float unitsPerSecond);
  /// A flyer's step: it hovers without a target, and else flies straight at it, through whatever is in the way.
  void Fly(float unitsPerSecond, float idleTimeScale);
  /// Leaves it standing in its running pose, without its collider.
  void Petrify();

  std::string currentAnim;
  engine::Ref<engine::Collider> bodyCol;
};

}  // namespace creatures
