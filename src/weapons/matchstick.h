#pragma once

#include "engine/graphics/sprite.h"
#include "weapons/fire_active_object.h"
#include "weapons/kelmar/melee_attack.h"
#include "weapons/plovik/melee_attack.h"

namespace engine {
class ParticleEmitter;
}

namespace weapons {

/// A giant match. Fire lights it, once; it burns for a while and is left charred. `SetMelee` is the set's weapon.
template <class SetMelee>
class Matchstick : public SetMelee, public IFireActiveObject {
 public:
  static void Describe(engine::Class<Matchstick>& c);

  void Active() override;

  /// On an inactive object.
  engine::Ref<engine::ParticleEmitter> fireLoop;
  float ActiveTime = 10;
  bool isActived = false;
  engine::Sprite completedSprite;

 private:
  void BurnOut();
};

}  // namespace weapons

namespace Plovik {
class Matchstick : public weapons::Matchstick<MeleeAttack> {};
}  // namespace Plovik

namespace Kelmar {
class Matchstick : public weapons::Matchstick<MeleeAttack> {};
}  // namespace Kelmar
