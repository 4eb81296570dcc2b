/*
 * Fires a crossbow for both sets: the bolt is created at once, while a coroutine handles the
 * reload of the visible one. `LooseBolt` is separate from `Shoot` so that a single shot can do
 * without `ActiveShooting`.
 */
#include "weapons/crossbow.h"

#include "engine/scene/describe.h"

namespace weapons {

constexpr float kBoltSeconds = 2;

template <class SetWeapon>
void Crossbow<SetWeapon>::Describe(engine::Class<Crossbow>& c) {
  c.template Base<SetWeapon>().Field("bulletVisible", &Crossbow::bulletVisible);
}

template <class SetWeapon>
void Crossbow<SetWeapon>::Shoot() {
  this->ActiveShooting();
  LooseBolt();
}

template <class SetWeapon>
void Crossbow<SetWeapon>::LooseBolt() {
  this->Run(this->Reload(bulletVisible));
  this->CreatBulletArrow(bulletVisible, kBoltSeconds);
}

template class Crossbow<Plovik::RangedWeapon>;
template class Crossbow<Kelmar::RangedWeapon>;

}  // namespace weapons
