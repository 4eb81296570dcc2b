#pragma once

#include "fighters/balance_motor.h"

/// The upright motor of a grid limb, which a shock can jerk to another angle for a moment.
class Balance : public fighters::RampingBalanceMotor {
 public:
  static void Describe(engine::Class<Balance>& c);

  /// Ignored while a freeze runs.
  void FreezeToAngle(int targetAngle, float duration);
  void OnFrame() override;

 private:
  bool freezeAngle = false;
  float freezeeTime = 0;
  int freezeeTarget = 0;
};
