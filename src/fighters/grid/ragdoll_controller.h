#pragma once

#include "gridsandbox/item_controller.h"

namespace engine {
class HingeJoint;
class RigidBody;
class SpriteRenderer;
}  // namespace engine

/// A character of the grid room. It does not fight: it walks to and fro by pushing its feet in turn.
class RagdollController : public ItemController {
 public:
  static void Describe(engine::Class<RagdollController>& c);

  void OnWake() override;
  /// Takes the place of the energy gate: a ragdoll walks for as long as it lives.
  void OnFrame() override;
  void PlacementCompleted() override;
  void HandleOnGameStarted() override;

  /// Makes every limb solid and dynamic, or neither.
  void EnableRagdoll() { SetSimulated(true); }
  void DisableRagdoll() { SetSimulated(false); }
  /// Turns round.
  void ChangeMove();
  /// Goes limp; gets up again, if it lives.
  void StopBalance();
  void RevoverBalance();
  /// Stiffens for a moment, once in its life.
  void ElectricShock();
  /// Locks every joint for good.
  void Freeze();
  void SkeletonBody();
  /// Frees its place under the character cap, and goes a few seconds later.
  void Dead();

  /// None when the head is gone.
  engine::Ref<BodyPath> GetHeadPath() const;
  /// Limbs that are gone keep their places and read as none.
  const std::vector<engine::Ref<BodyPath>>& GetAllPath() const { return totalPaths; }
  /// Lists every limb of the tree.
  void AddPath();
  /// Takes a limb off the list, and the placed item out of the room with the last.
  void UpdatePath(BodyPath* path);

  /// Entry 0 is the head; 2 and 4 are the hands.
  std::vector<engine::Ref<BodyPath>> totalPaths;
  /// The torso's joints, from the top down.
  std::vector<engine::Ref<engine::HingeJoint>> bodys;
  int characterIndex = 0;
  bool isalive = true;
  bool isShock = false;
  bool IsStopBalance = false;
  bool canMove = false;
  bool moveLeft = false;
  engine::Ref<engine::RigidBody> leftFoot;
  engine::Ref<engine::RigidBody> rightFoot;
  std::vector<engine::Ref<engine::HingeJoint>> leftFoots;
  std::vector<engine::Ref<engine::HingeJoint>> rightFoots;
  /// Drawn facing right, and flipped while it walks left.
  std::vector<engine::Ref<engine::SpriteRenderer>> facingSprites;
  float minForce = 700;
  float maxForce = 1200;
  /// What the two forces are multiplied by on land, in water, and now.
  float ForceDefaut = 75;
  float _forceInWater = 5;
  float currentForce = 0;
  /// Seconds for each foot.
  float moveStep = 1;
  bool isWaterEnter = false;
  bool isSkeleton = false;

 protected:
  void Initialization() override;
  virtual void CheckInWater();
  virtual void Move();
  /// Makes it look the way it walks.
  virtual void FaceAhead();

  /// Enters or leaves the water as that part of the body, which may be gone, does.
  void FollowWaterAt(const engine::Component* probe);
  /// This frame's force for one of the two factors.
  float Strength(float factor) const { return factor * currentForce * engine::FrameTime(); }
  /// Pushes a body, which may be gone, the way it walks.
  void PushAhead(engine::RigidBody* pushed, float factor) const;

  float delta = 0;

 private:
  void SetSimulated(bool simulated);
  void CheckTorso();
  engine::Routine Stiffen();

  bool changeFoot = false;
  float timeCheckBreak = 0;
};
