#pragma once

#include "creatures/plovik/animal_controller.h"

namespace Plovik {

/// Leaps at limbs over dry land, and bites the one that it meets.
class PiranhaController : public AnimalController {
 public:
  static void Describe(engine::Class<PiranhaController>& c);

  void OnStep() override;

  /// The mouth.
  engine::Ref<engine::Object> attackPosition;

 private:
  std::shared_ptr<AnimalState> FirstState() const override;
};

/// Flops until the next leap is due.
class PiranhaIdle : public AnimalState {
 public:
  void EnterState(AnimalController& animal) override;
  void UpdateState(AnimalController& animal) override;
  void ExitState(AnimalController& animal) override;

 private:
  float deltaAttack = 0;
};

/// In the air, until its mouth meets a limb or it lands.
class PiranhaJump : public AnimalState {
 public:
  void EnterState(AnimalController& animal) override;
  void UpdateState(AnimalController& animal) override;

 private:
  static constexpr float junpForce = 750;
};

/// Chews on what it bit off.
class PiranhaBit : public AnimalState {
 public:
  void EnterState(AnimalController& animal) override;
  void UpdateState(AnimalController& animal) override;

 private:
  /// The seconds left.
  float attackDuration = 0.5F;
};

}  // namespace Plovik
