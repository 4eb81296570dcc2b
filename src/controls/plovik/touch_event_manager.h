#pragma once

#include "controls/touch_dispatcher.h"
#include "core/singleton.h"

namespace Plovik {

/// The touch dispatcher of the Plovik sandbox.
class TouchEventManager : public Singleton<TouchEventManager, controls::TouchDispatcher> {};

}  // namespace Plovik
