#pragma once

#include "gridsandbox/item_controller.h"

/// An actor made of free bodies. Placed in the edit phase, they stay out of physics until play begins.
class Vehicle : public ItemController {
 public:
  static void Describe(engine::Class<Vehicle>& c);

  void PlacementCompleted() override;
  void HandleOnGameStarted() override;
  /// A random limb within `attackRange`, living or not; or none.
  engine::Ref<BodyPath> GetTarget() const { return ItemController::GetTarget(static_cast<float>(attackRange)); }
  /// Switch all colliders on and below it, and make its bodies kinematic or dynamic.
  void DisableVehicle() { SetLive(false); }
  void EnableVehicle() { SetLive(true); }

  engine::Ref<BodyPath> currentTarget;
  int attackRange = 10;

 protected:
  void Initialization() override;
  /// From it to the target, which it must have.
  engine::Vec2 ToTarget() const;

 private:
  void SetLive(bool live);
};

/// A vehicle that goes left or right after its target.
class GroundVehicle : public Vehicle {
 public:
  /// Picks a target when it has none.
  void UpdateControlelr() override;
  /// -1 or 1 toward its target; 0 without one.
  float GetMoveDiretion() const;

 protected:
  /// A target no farther than this to either side is straight above it.
  static constexpr float kOverhead = 0.5F;
};
