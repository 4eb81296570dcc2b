#pragma once

#include "weapons/explosives.h"

namespace Plovik {

/// A Plovik explosive: it pushes, hurts, breaks or sets off every body in a circle, and waits for each explosive that
/// it sets off before it goes on.
class Explosives : public weapons::Explosives {
 public:
  static void Describe(engine::Class<Explosives>& c);

  /// What the player's activate button does: by default, the blast.
  void ExplosivesActive() override { Blast(); }
  /// Starts the blast itself, whatever activating this kind means. Nothing when it has blasted already.
  engine::RoutineHandle Blast();

  void OnStart() override;
  void OnDestroy() override;

  /// Removed by the blast; its object's own when none is given.
  engine::Ref<engine::Collider> col;

 protected:
  virtual engine::Routine DOExplosivesActive();
  /// Blasts after `delayTime`.
  void LightFuse();

  /// The fuse is lit from the start.
  bool autoExplosives = false;

 private:
  engine::Routine AttackToObject(std::vector<engine::Ref<engine::Collider>> cols);
  /// Pushes and hurts one target. Returns it when it is an explosive to be set off.
  engine::Ref<Explosives> Reach(const engine::Collider& target);

  bool counted_ = false;
};

/// Blasts on its first contact.
class Bomb : public Explosives {
 public:
  void OnContactBegin(const engine::Contact& /*contact*/) override { Blast(); }
};

/// These four wait for the player or for another blast, and differ only in their data.
class Grenade : public Explosives {};
class Molotov : public Explosives {};
class AxitGrenade : public Explosives {};
class AirBoom : public Explosives {};

/// A bomblet, whose fuse is lit from the start.
class SheepBombChild : public Grenade {
 public:
  SheepBombChild() { autoExplosives = true; }
};

/// A launcher's rocket: its trigger sets it off.
class RPGBullet : public Explosives {
 public:
  void OnTriggerBegin(engine::Collider& other) override;
};

}  // namespace Plovik
