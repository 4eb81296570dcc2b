#pragma once

#include "creatures/plovik/animal_controller.h"

namespace Plovik {

/// Flits about, and darts at limbs to sting them.
class BeeController : public AnimalController {
 public:
  static void Describe(engine::Class<BeeController>& c);

  /// A free point at most half its range away on each axis; its own position when it finds none.
  engine::Vec2 GetRandomPos() const;
  void BeeAttack(BodyPath& limb);
  void MoveToPosition(engine::Vec2 point);
  using AnimalController::UpdateCharacterDirection;
  /// It is drawn facing left.
  void UpdateCharacterDirection(engine::Vec2 point);
  void Dead() override;

  /// A flight is running.
  bool isBusy = false;
  /// Seconds between flights while no limb is in range.
  float changePositionDuration = 5;
  engine::Ref<BodyPath> currentTarget;
  /// The running flight ends in a sting.
  bool isAttack = false;

 private:
  std::shared_ptr<AnimalState> FirstState() const override;
  engine::Routine MoveRbPosition(engine::Vec2 goal);
  void Sting();
};

/// A bee's only state: it waits for the next flight.
class BeeIdle : public AnimalState {
 public:
  void UpdateState(AnimalController& animal) override;

 private:
  float delta = 0;
};

}  // namespace Plovik
