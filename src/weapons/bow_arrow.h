#pragma once

#include "engine/audio/sound.h"
#include "weapons/kelmar/bullet.h"
#include "weapons/plovik/bullet.h"

namespace engine {
class RigidBody;
}

namespace weapons {

/// Sticks in the first limb that it meets, and hurts it once.
template <class SetBullet>
class BowArrow : public SetBullet {
 public:
  static void Describe(engine::Class<BowArrow>& c);

  /// The arrow's own body.
  engine::Ref<engine::RigidBody> parent;
  engine::Sound hitClip;

 private:
  void HitTarget(engine::Collider& target) override;
};

}  // namespace weapons

namespace Plovik {
class BowArrow : public weapons::BowArrow<Bullet> {};
}  // namespace Plovik

namespace Kelmar {
class BowArrow : public weapons::BowArrow<Bullet> {};
}  // namespace Kelmar
