#pragma once

#include "weapons/kelmar/active_cannon.h"

namespace engine {
class RigidBody;
}

namespace Kelmar {

/// Its barrel slides back and forward again after each shot, and it ignores presses meanwhile.
class howitzerController : public ActiveCannon {
 public:
  static void Describe(engine::Class<howitzerController>& c);

  void ShotClick() override;

  /// The share of the way back, and of the way forward, over one second each.
  engine::Curve ShotCurve;
  engine::Curve ReloadCurve;
  /// The barrel, where it rests, and where the recoil takes it.
  engine::Ref<engine::RigidBody> cannonRb;
  engine::Ref<engine::Object> startPos;
  engine::Ref<engine::Object> endPos;
  bool avaiable = true;

 private:
  engine::Routine ShotProcess();
  engine::Routine SlideBarrel(engine::Ref<engine::Object> from, engine::Ref<engine::Object> to, engine::Curve curve);
};

}  // namespace Kelmar
