#pragma once

#include "weapons/kelmar/ray_fan.h"

namespace Kelmar {

/// A throwing star: it casts its rays when it strikes a limb, and only then.
class Shuriken : public RayFan {
 public:
  static void Describe(engine::Class<Shuriken>& c);

  /// Only the chain reaction.
  void ExplosivesActive() override { Explosives::ExplosivesActive(); }
  void OnContactBegin(const engine::Contact& contact) override;

  engine::Ref<engine::Object> arrowTrail;
  engine::Sound hitSound;
};

}  // namespace Kelmar
