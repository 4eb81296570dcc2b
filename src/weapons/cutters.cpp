/*
 * Makes powered weapons strike in each contact step that is hard enough, first through the set's
 * own `Strike` and then on a weapon that the struck object may be. The saws add a spin to this:
 * one turns a part of itself, the other its whole rigid body.
 */
#include "weapons/cutters.h"

#include "engine/physics/contact.h"
#include "engine/scene/describe.h"
#include "weapons/weapon_body.h"

using namespace engine;

namespace weapons {
namespace {

// Looks for both sets' weapons, so a cutter of one set also wears down those of the other. The
// result is null when the object is neither.
Ref<body::Breakable> WeaponBodyOf(const Object& struck) {
  if (const auto plovik = struck.Get<Plovik::MeleeAttackBody>()) return plovik;
  return struck.Get<Kelmar::MeleeAttackBody>();
}

}  // namespace

template <class SetMelee>
void Cutter<SetMelee>::m_OnContactStay(const Contact& contact) {
  if (!this->IsHardEnough(contact)) return;
  this->Strike(contact);
  if (const auto weapon = WeaponBodyOf(contact.OtherObject())) {
    weapon->AttackToBody(contact.point, contact.normal, this->damage);
  }
}

template <class SetMelee>
void ChainSaw<SetMelee>::Describe(Class<ChainSaw>& c) {
  c.template Base<SetMelee>().Field("rotator", &ChainSaw::rotator).Field("rotateSpeed", &ChainSaw::rotateSpeed);
}

template <class SetMelee>
void ChainSaw<SetMelee>::OnFrame() {
  // At 45 degrees a second, a frame of 0.02 seconds turns it by 0.9.
  if (rotator) rotator->Rotate(rotateSpeed * FrameTime());
}

template <class SetMelee>
void ChainSawMachine<SetMelee>::Describe(Class<ChainSawMachine>& c) {
  c.template Base<SetMelee>().Field("speed", &ChainSawMachine::speed);
}

template <class SetMelee>
void ChainSawMachine<SetMelee>::OnFrame() {
  // The angle is summed here and not read back from the body, so a knock does not change its
  // course. Wrapping keeps the sum small, and with it precise.
  r = WrapAngle(r + speed * FrameTime());
  this->template Get<RigidBody>()->MoveRotation(r);
}

template class Cutter<Plovik::MeleeAttack>;
template class ChainSaw<Plovik::MeleeAttack>;
template class ChainSawMachine<Plovik::MeleeAttack>;
template class Cutter<Kelmar::MeleeAttack>;
template class ChainSaw<Kelmar::MeleeAttack>;
template class ChainSawMachine<Kelmar::MeleeAttack>;

}  // namespace weapons

// The piece takes over the strength of the saw that it came from.
void Plovik::ChainSaw::ArmPiece(Object& piece) const { CopyStrengthTo(*piece.Add<StableWood>()); }

// Only the damage is handed on; the sword's other settings stay at their defaults.
void Kelmar::ChainSaw::ArmPiece(Object& piece) const { piece.Add<Sword>()->damage = damage; }
