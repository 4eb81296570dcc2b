#pragma once

#include "body/limb_state.h"
#include "body/payload.h"

class TakeDamageBehavior;

namespace body {

class Limb;

/// The damage state of a Plovik or Kelmar limb, through which every sender reaches it.
class BodyPathState : public LimbState {
 public:
  /// The damage entry. The sender's `Branch` says which payload is read; only `BareDamage` goes without a sender.
  virtual void TakeDamageToBodyPath(const TakeDamageBehavior* sender, const Payload& payload);
  /// An arrow that sticks in the limb. Runs no death test: the next hit or bleeding tick does.
  void HitArrow(engine::Vec2 position, engine::Vec2 direction, int damage);

 protected:
  explicit BodyPathState(int bleedAmount);

  Limb& bodyPath() const;
  virtual void TakeMelee(const TakeDamageBehavior& sender, const engine::Contact& contact) = 0;
  /// Pays the player for a wound, in the set that does.
  virtual void Reward(engine::Vec2 /*point*/) {}
  /// A mark in the limb's pixels and a splash.
  void Wound(engine::Vec2 point, engine::Vec2 direction, int diameter);
  void ShowSparks(engine::Vec2 point);

 private:
  void TakeBare(const BareDamage& hit);
  void TakeLaser(const LaserHit& hit);
  void TakeBullet(int damage, const BulletHit& hit);
  void TakeBlast(int damage, const BlastHit& hit);
  void PlayHitSound();
};

}  // namespace body
