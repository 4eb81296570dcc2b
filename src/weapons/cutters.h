#pragma once

#include "weapons/kelmar/melee_attack.h"
#include "weapons/plovik/melee_attack.h"

// The powered weapons. `SetMelee` is the set's melee weapon.
namespace weapons {

/// Goes on cutting, in every step, the limbs and the weaker weapons that it is pressed against.
template <class SetMelee>
class Cutter : public SetMelee {
  void m_OnContactStay(const engine::Contact& contact) override;
};

/// A cutter with a part that spins, for show.
template <class SetMelee>
class ChainSaw : public Cutter<SetMelee> {
 public:
  static void Describe(engine::Class<ChainSaw>& c);

  void OnFrame() override;

  engine::Ref<engine::Object> rotator;
  /// Degrees a second.
  float rotateSpeed = 45;
};

/// A cutter whose whole body spins, and so drags along what it touches.
template <class SetMelee>
class ChainSawMachine : public Cutter<SetMelee> {
 public:
  static void Describe(engine::Class<ChainSawMachine>& c);

  void OnFrame() override;

  /// Degrees a second.
  float speed = 50;

 private:
  /// The present angle.
  float r = 0;
};

}  // namespace weapons

namespace Plovik {

/// Its pieces are mere sticks.
class ChainSaw : public weapons::ChainSaw<MeleeAttack> {
 public:
  void ArmPiece(engine::Object& piece) const override;
};
class ChainSawMachine : public weapons::ChainSawMachine<MeleeAttack> {};
class DrillBane : public weapons::Cutter<MeleeAttack> {};

}  // namespace Plovik

namespace Kelmar {

/// Its pieces are swords, which take a harder swing.
class ChainSaw : public weapons::ChainSaw<MeleeAttack> {
 public:
  void ArmPiece(engine::Object& piece) const override;
};
class ChainSawMachine : public weapons::ChainSawMachine<MeleeAttack> {};
class DrillBane : public weapons::Cutter<MeleeAttack> {};

}  // namespace Kelmar
