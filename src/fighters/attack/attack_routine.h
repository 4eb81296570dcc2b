#pragma once

#include "engine/scene/ref.h"

namespace fighters {

class Ragdoll;
class RagdollWeapone;

/// Decides, frame by frame, whether a living fighter closes in, stands or strikes. Distances are from head to head.
class RagdollAttackUpdater {
 public:
  virtual ~RagdollAttackUpdater() = default;

  virtual void BeginUpdate(Ragdoll& /*fighter*/) {}
  virtual void UpdateAttack(Ragdoll& fighter) = 0;

  /// Seconds since the last strike, and between two strikes.
  float deltaAttack = 0;
  float attackDuration = 1;
  /// It closes in until the enemy is nearer than this.
  float attackDistance;

 protected:
  explicit RagdollAttackUpdater(float distance) : attackDistance(distance) {}

  /// The nearest enemy. Without one the fighter stops walking.
  static Ragdoll* EnemyOrHalt(Ragdoll& fighter);
  static float DistanceBetween(const Ragdoll& fighter, const Ragdoll& enemy);
  /// The nearest enemy once it is within `attackDistance`; until then the fighter walks toward it.
  Ragdoll* CloseIn(Ragdoll& fighter) const;
  /// Runs the timer for a frame. True, and starts it anew, when it has run out and the strike is not held back.
  bool IsStrikeDue(bool heldBack = false);
  /// Draws the time until the next strike.
  void VaryPace();
};

/// The free weapon that an empty-handed fighter with two whole arms goes for; else none.
engine::Ref<RagdollWeapone> WeaponToFetch(const Ragdoll& fighter);

}  // namespace fighters
