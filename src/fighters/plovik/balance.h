#pragma once

#include "fighters/balance_motor.h"

namespace Plovik {

/// The upright motor of a Plovik limb. Its default force is the one that it starts with.
class Balance : public fighters::RampingBalanceMotor {
 public:
  void OnWake() override {
    RampingBalanceMotor::OnWake();
    defaultBalanceForce = balanceForce;
  }
};

}  // namespace Plovik
