#pragma once

#include "body/take_damage_behavior.h"

namespace weapons {

/// Makes a surface hurt any limb that crashes into it.
class WallDamageBehavior : public TakeDamageBehavior {
 public:
  body::DamageBranch Branch() const override { return body::DamageBranch::kMelee; }
  void OnContactBegin(const engine::Contact& contact) override;
};

}  // namespace weapons

namespace Plovik {
class WallDamageBehavior : public weapons::WallDamageBehavior {};
}  // namespace Plovik

namespace Kelmar {
class WallDamageBehavior : public weapons::WallDamageBehavior {};
}  // namespace Kelmar
