#pragma once

#include "fighters/attack/attack_routine.h"

namespace fighters {

/// Keeps within range of the enemy and fires in bursts.
class FirearmUpdater : public RagdollAttackUpdater {
 public:
  void BeginUpdate(Ragdoll& fighter) override;
  void UpdateAttack(Ragdoll& fighter) override;

  /// The shots of this burst, which ends when they exceed `delayCount`.
  int shotCount = 0;
  int delayCount = 3;
  /// What is left of the pause after a burst, in seconds.
  float deltaWaiting = 0;
  /// It is closing in.
  bool isMoving = false;

 protected:
  explicit FirearmUpdater(const char* name);
  virtual void Watch(Ragdoll& /*fighter*/, const Ragdoll& /*enemy*/) {}

 private:
  void Fire(Ragdoll& fighter, Ragdoll& enemy);

  const char* name_;
};

/// Always faces its enemy.
class RangedSingleHandUpdater final : public FirearmUpdater {
 public:
  RangedSingleHandUpdater() : FirearmUpdater("RangedSingleHandUpdater") {}

 private:
  void Watch(Ragdoll& fighter, const Ragdoll& enemy) override;
};

/// Fires as soon as its enemy is in range.
class RagdollRangedDualHandUpdater final : public FirearmUpdater {
 public:
  /// It stays within `reach`, even where that is nearer than gunners otherwise stand.
  RagdollRangedDualHandUpdater(float secondsBetweenShots, float reach);
  void BeginUpdate(Ragdoll& fighter) override;

 private:
  float reach_;
};

}  // namespace fighters
