#pragma once

#include "weapons/two_finger_aim.h"

namespace weapons {

class MeleeAttack;

/// A staff that stretches toward the pointing finger, and hurts more readily while it does.
class GoldenStick : public TwoFingerAim {
 public:
  static void Describe(engine::Class<GoldenStick>& c);

  void OnFrame() override;

  /// The part that stretches, and its weapon.
  engine::Ref<engine::Object> childStick;
  engine::Ref<MeleeAttack> childAttack;
  float maxScale = 2;

 private:
  void Aim(engine::Vec2 reach) override;
  void Free() override;
  void Stretch(float scale);
};

}  // namespace weapons

namespace Plovik {
class GoldenStick : public weapons::GoldenStick {};
}  // namespace Plovik

namespace Kelmar {
class GoldenStick : public weapons::GoldenStick {};
}  // namespace Kelmar
