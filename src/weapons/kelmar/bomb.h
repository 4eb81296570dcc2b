#pragma once

#include "weapons/kelmar/explosives.h"

namespace Kelmar {

/// Blasts the nearest things in a circle, through whatever stands between: limbs at once, props a frame later.
class Bomb : public Explosives {
 public:
  void ExplosivesActive() override;

 private:
  using Colliders = std::vector<engine::Ref<engine::Collider>>;

  engine::Routine BlastCircle();
  Colliders NearestFirst() const;
  void AttackLimbs(const Colliders& cols);
  void AttackToObject(const Colliders& cols);
};

}  // namespace Kelmar
