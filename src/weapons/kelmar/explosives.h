#pragma once

#include "weapons/explosives.h"

namespace Kelmar {

/// A Kelmar explosive. By itself it only sets off the explosives around it; each kind adds its own blast.
class Explosives : public weapons::Explosives {
 public:
  static void Describe(engine::Class<Explosives>& c);
  Explosives() { force = 1000; }

  /// The chain reaction, which reaches one level: what a chain set off sets off nothing more.
  void ExplosivesActive() override;
  void OnStart() override;

  /// Sets itself off after `delayTime`.
  bool autoExplosives = true;
  /// Limits the targets of a blast.
  int totalTargetCount = 10;
  /// The rays of a fan.
  int maxRayCount = 5;
  /// No chain sets it off.
  bool notAffect = false;
  bool activeByOther = false;

 protected:
  /// Leaves its effect and its sound behind, and goes.
  void Burst();
};

/// A fire bottle: it breaks on its first contact, and only then.
class Molotov : public Explosives {
 public:
  void OnContactBegin(const engine::Contact& contact) override;
};

/// Bursts into acid, and sets nothing else off.
class AxitGrenade : public Explosives {
 public:
  void ExplosivesActive() override;
};

}  // namespace Kelmar
