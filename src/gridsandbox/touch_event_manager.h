#pragma once

#include "controls/touch_dispatcher.h"
#include "core/singleton.h"

/// The grid room's touch dispatcher, on which the tutorial can also tap.
class TouchEventManager : public Singleton<TouchEventManager, controls::TouchDispatcher> {
 public:
  void SinggleClickSimulated(engine::Vec2 pos) { SinggleClickSimulateClicked.Invoke(pos); }

  engine::Event<engine::Vec2> SinggleClickSimulateClicked;
};
