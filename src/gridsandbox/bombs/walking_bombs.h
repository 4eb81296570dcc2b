#pragma once

#include "gridsandbox/vehicles/vehicle.h"

namespace engine {
class Animator;
class RigidBody;
}  // namespace engine

namespace grid {

/// Marches at a limb in range. The explosive that its template carries goes off on contact.
class WalkingBomb : public GroundVehicle {
 public:
  static void Describe(engine::Class<WalkingBomb>& c);

  void HandleOnGameStopped() override;
  void UpdateControlelr() override;

  /// Is told "isMoving" and "direction".
  engine::Ref<engine::Animator> m_anim;
  engine::Ref<engine::RigidBody> rb;
  /// Times the frame's duration, in units a second.
  float moveSpeed = 50;

 protected:
  /// Toward the side -1 or 1.
  virtual void Walk(float side);
};

}  // namespace grid

/// The walking bomb that is seen from the front, and so never turns.
class LandBomb3 : public grid::WalkingBomb {};

/// The walking bomb that faces its way.
class CraymoreController2 : public grid::WalkingBomb {
  void Walk(float side) override;
};
