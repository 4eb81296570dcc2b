#pragma once

#include "body/take_damage_behavior.h"
#include "engine/audio/sound.h"

namespace body {
class Limb;
}

namespace weapons {

/// Turns a hard contact into one hit on the limb that was struck. The limb works out what the hit costs.
class MeleeAttack : public TakeDamageBehavior {
 public:
  static void Describe(engine::Class<MeleeAttack>& c);

  body::DamageBranch Branch() const override { return body::DamageBranch::kMelee; }
  /// Makes a piece of the broken weapon hurt as the whole did. The pieces of most kinds are harmless.
  virtual void ArmPiece(engine::Object& piece) const = 0;

  void OnContactBegin(const engine::Contact& contact) override { m_OnContactEnter(contact); }
  void OnContactStay(const engine::Contact& contact) override { m_OnContactStay(contact); }

  /// Gives another weapon this one's damage and threshold.
  void CopyStrengthTo(MeleeAttack& other) const;

  /// The sound of a fast swing.
  engine::Sound activeSoundClip;

 protected:
  /// Decides on a first contact, and on one that lasts.
  virtual void m_OnContactEnter(const engine::Contact& contact) = 0;
  virtual void m_OnContactStay(const engine::Contact& /*contact*/) {}

  bool IsHardEnough(const engine::Contact& contact) const;
  /// Sends the hit, when what was struck is a limb.
  void Strike(const engine::Contact& contact);
  /// What a kind does to the limb besides, right after the hit.
  virtual void AfterHit(body::Limb& /*limb*/, const engine::Contact& /*contact*/) {}
  /// Arms the piece with this weapon's own class, if that is exactly one of `Kinds`.
  template <class... Kinds>
  void ArmPieceIfOneOf(engine::Object& piece) const {
    if (((typeid(*this) == typeid(Kinds)) || ...)) CopyStrengthTo(static_cast<MeleeAttack&>(piece.Add(typeid(*this))));
  }
};

}  // namespace weapons
