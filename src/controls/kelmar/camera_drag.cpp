#include "controls/kelmar/camera_drag.h"

#include "machines/natural_powers.h"

namespace Kelmar {

bool CameraDrag::IsBlocked() const {
  const auto powers = machines::NaturalPowers::Current();
  return powers && powers->currentNature != Natural::None;
}

}  // namespace Kelmar
