#pragma once

#include "weapons/kelmar/ranged_weapon.h"
#include "weapons/plovik/ranged_weapon.h"

namespace weapons {

/// Looses its bolt at once, and shows the next just before it can fire again.
template <class SetWeapon>
class Crossbow : public SetWeapon {
 public:
  static void Describe(engine::Class<Crossbow>& c);

  void Shoot() override;

  engine::Ref<engine::Object> bulletVisible;

 protected:
  void LooseBolt();
};

}  // namespace weapons

namespace Plovik {
class Crossbow : public weapons::Crossbow<RangedWeapon> {
 public:
  void SingleShoot() override { LooseBolt(); }
};
}  // namespace Plovik

namespace Kelmar {
class Crossbow : public weapons::Crossbow<RangedWeapon> {};
}  // namespace Kelmar
