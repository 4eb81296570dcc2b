#pragma once

#include "weapons/kelmar/bullet.h"
#include "weapons/plovik/bullet.h"

namespace weapons {

/// Bursts on whatever it meets, and leaves a spot of paint on a limb. It does no harm.
template <class SetBullet>
class PaintBullet : public SetBullet {
 public:
  static void Describe(engine::Class<PaintBullet>& c);

  engine::Color paintColor;

 private:
  void HitTarget(engine::Collider& target) override;
};

}  // namespace weapons

namespace Plovik {
class PaintBullet : public weapons::PaintBullet<Bullet> {};
}  // namespace Plovik

namespace Kelmar {
class PaintBullet : public weapons::PaintBullet<Bullet> {};
}  // namespace Kelmar
