#pragma once

#include "controls/tutorial.h"

namespace Kelmar {

/// The Kelmar help only opens when asked.
class TutorialController : public controls::Tutorial {};

}  // namespace Kelmar
