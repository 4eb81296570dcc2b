#pragma once

#include "controls/coin_display.h"
#include "core/singleton.h"

namespace Plovik {

/// Shows the coins that the Kelmar sandbox paid; Plovik hits earn none.
class CoinCollection : public Singleton<CoinCollection, controls::CoinDisplay> {};

}  // namespace Plovik
