#pragma once

#include "weapons/kelmar/ranged_weapon.h"
#include "weapons/plovik/ranged_weapon.h"

namespace engine {
class LineRenderer;
}

namespace weapons {

/// Draws its string for a moment, then looses an arrow.
template <class SetWeapon>
class Bow : public SetWeapon {
 public:
  static void Describe(engine::Class<Bow>& c);

  void Shoot() override { this->Run(Draw(true)); }
  void OnLateFrame() override;

  /// The string, in the bow's own space, and its two ends.
  engine::Ref<engine::LineRenderer> lineRenderer;
  engine::Ref<engine::Object> top;
  engine::Ref<engine::Object> bottom;
  /// Where the string's middle is when drawn, and when it lets the arrow go.
  engine::Ref<engine::Object> stretch;
  engine::Ref<engine::Object> coincide;
  engine::Ref<engine::Object> visibleArrow;

 protected:
  engine::Routine Draw(bool aimed);

 private:
  /// Shows the arrow on the string, from 0 (drawn) to 1 (leaving).
  void Nock(float share);

  /// Draws overlap when shots come faster than a draw lasts.
  int drawsRunning_ = 0;
};

}  // namespace weapons

namespace Plovik {
class Bow : public weapons::Bow<RangedWeapon> {
 public:
  void SingleShoot() override { Run(Draw(false)); }
};
}  // namespace Plovik

namespace Kelmar {
class Bow : public weapons::Bow<RangedWeapon> {};
}  // namespace Kelmar
