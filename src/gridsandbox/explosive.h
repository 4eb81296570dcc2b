#pragma once

#include "gridsandbox/fan_blast.h"

/// The base of the grid room's bombs and rockets: armed by its owner, it goes off on meeting the ground or a limb.
class Explosive : public grid::FanBlast {
 public:
  /// What each ray of the plain fan deals, whatever `Setup` recorded.
  static constexpr int kFanDamage = 50;
  static constexpr int kFanCoin = 5;

  static void Describe(engine::Class<Explosive>& c);

  virtual void Setup(int damage, ItemController* owner);
  /// Only takes the actor on its own object as the owner.
  void Setup(int damage);
  void DoExplosive() override { Detonate(kFanDamage, kFanCoin); }
  /// Something entered its trigger while it was live.
  virtual void OnTrigger(engine::Collider& /*other*/) {}

  void OnContactBegin(const engine::Contact& contact) override;
  void OnTriggerBegin(engine::Collider& other) override;
  /// The placed item goes with its explosive.
  void OnDestroy() override;

  /// It is live whatever its owner's state.
  bool keepExploision = false;
  /// The ground does not set it off.
  bool igroneWall = false;
  int CurrentDame = 0;
  int CoinGet = 0;

 protected:
  /// False while its owner is not running.
  bool IsLive() const;
  /// Drawn anew from its owner's range, and its owner's level. Once the owner is gone, what `Setup` recorded.
  int OwnerDamage() const;
  int OwnerLevel() const;
};
