#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "fighters/ragdoll_controller_state.h"
#include "fighters/rig.h"

namespace body {
class Limb;
}
namespace engine {
class RigidBody;
}

namespace fighters {

class BalanceMotor;
class RagdollWeapone;

/// A Plovik or Kelmar character as a whole, on the parent of its limbs: it walks, hops, finds enemies and weapons,
/// and dies. Any limb that it refers to may be gone.
class Ragdoll : public engine::Component {
 public:
  static void Describe(engine::Class<Ragdoll>& c);

  // --- Control ---

  /// Leaves the current state and enters the new one, if there is one.
  void ChangeState(std::shared_ptr<RagdollControllerState> newState);
  /// Enters a fresh fighting state, which picks its routine by the weapon in hand.
  void StartFighting();
  void AutoAttackChange(bool isActive);
  /// Drops the held weapon, or takes the nearest free one within reach.
  virtual void CharacterActive() = 0;
  /// The force of a punch or a kick.
  virtual float StrikeForce() const { return kUsualStrikeForce; }
  /// The player is editing properties: nobody walks or shoots.
  virtual bool IsPausedForEditing() const { return false; }
  /// Told by the attack routine that is running.
  virtual void NoteRoutine(const char* /*name*/) {}

  // --- Moving. A direction is 1 for right and -1 for left. ---

  virtual void Jump() = 0;
  /// Sets out toward the target; stops without one.
  virtual void MoveToTarget(const engine::Object* targetTransform);
  /// The side that the target is on, to which it turns.
  int TargetDirection(const engine::Object& target);
  /// Turns round, with what it holds.
  void SetDirection(int direction);
  /// Sets the direction flags.
  void SetOut(int direction);

  // --- Its limbs ---

  bool LeftLegValid() const { return IsWhole(leftFoots); }
  bool RightLegValid() const { return IsWhole(rightFoots); }
  bool LeftHandValid() const { return IsWhole(leftHands); }
  bool RightHandValid() const { return IsWhole(rightHands); }
  /// Switches the angle limits of `handJoints` off, and on.
  void FreeHand();
  void LimitHand();
  std::vector<engine::Ref<engine::Collider>> GetCollider2Ds() const;
  /// The head's object; none once the head is gone.
  engine::Object* Head() const;
  /// Goes limp, and stands up again if it lives.
  virtual void StopBalance();
  virtual void RevoverBalance();
  /// For good; the body stays. May be called again.
  void Dead();
  /// A limb is being destroyed: the ragdoll goes with its last one.
  void UpdateCount();

  // --- Searches, measured from the head and within `attackRange`. The dead find nothing. ---

  engine::Ref<Ragdoll> GetEnemy() const;
  /// The nearest weapon that nobody holds and that is worth fetching.
  engine::Ref<RagdollWeapone> GetWeapone() const;
  /// The nearest weapon of any kind that nobody holds.
  bool TryGetWeapone(engine::Ref<RagdollWeapone>& wp) const;

  void OnStart() override;
  void OnDestroy() override;

  bool isAlive = true;
  bool isAutoAttack = false;
  bool moveLeft = false;
  bool moveRight = false;
  int lastDirection = 1;
  std::shared_ptr<RagdollControllerState> currentState;
  /// Set and cleared by the weapon.
  engine::Ref<RagdollWeapone> currentWeapone;
  float attackRange = 14;
  float weaponePickRange;

  engine::Ref<body::Limb> ragdollHead;
  std::vector<engine::Ref<engine::RigidBody>> totalBodyPaths;
  /// The joints of each arm and leg, and of the torso, from the top down.
  Joints leftHands, rightHands, leftFoots, rightFoots, bodys;
  Joints handJoints;
  /// The feet that walk.
  engine::Ref<engine::RigidBody> leftFoot, rightFoot;
  /// What holds weapons, punches and kicks: the first is the right one.
  engine::Ref<engine::RigidBody> firstHand, secondHand, firstFoot, secondFoot;
  engine::Ref<engine::Object> firstHandGrabTransform, secondHandGrabTransfom;
  engine::Ref<BalanceMotor> upperRigtHand, lowerRightHand;

  /// A foot pushes with `minForce` times `force` a second, for `moveStep` seconds.
  float minForce = 700;
  float force = 10;
  float moveStep = 1;
  /// A hop pushes with `jumpForcce` and a boost from `minForce` to `maxForce`, every `jumpDuration` seconds of walking.
  float maxForce = 1200;
  float jumpForcce = 1000;
  float jumpDuration = 1;

 protected:
  static constexpr float kUsualStrikeForce = 10000;

  explicit Ragdoll(float pickRange) : weaponePickRange(pickRange) {}

  /// The control state's step.
  void UpdateControlState();
  /// One frame of walking by the direction flags, foot after foot.
  void Walk();
  /// Hops when it has walked long enough.
  void RunHopTimer();
  void Hop(engine::RigidBody& foot) const;
  /// This frame's walking force toward one side.
  engine::Vec2 WalkingForce(int direction) const;
  /// What a turn does to its limbs.
  virtual void Mirror() {}
  /// False when no free weapon is within reach.
  bool TakeNearestWeapon();

  /// Seconds of walking since the last hop.
  float jumpDelta = 0;

 private:
  void StepToward(int direction);
  void Enlist(bool living);

  /// The left foot pushes.
  bool changeFoot = false;
  /// Seconds that it has pushed for.
  float delta = 0;
};

}  // namespace fighters
