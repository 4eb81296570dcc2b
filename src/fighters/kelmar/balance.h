#pragma once

#include "fighters/balance_motor.h"

namespace Kelmar {

/// The upright motor of a Kelmar limb, whose force returns at once.
class Balance : public fighters::BalanceMotor {};

}  // namespace Kelmar
