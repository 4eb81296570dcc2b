#pragma once

#include "controls/touch_dispatcher.h"
#include "core/singleton.h"

namespace Kelmar {

/// The touch dispatcher of the Kelmar sandbox, which also knows double clicks.
class TouchEventManager : public Singleton<TouchEventManager, controls::TouchDispatcher> {
 public:
  /// Whether the pointer is over an element of the interface that stands on the layer of limbs, or of items.
  static bool IsPointerOverPlayer();
  static bool IsPointerOverItemObject();

  /// Two releases in quick succession, neither on the interface.
  engine::Event<engine::Vec2> OnDoubleClick;
  float doubleClickThreshold = 0.3F;

 private:
  void AfterFirstPointUp(engine::Vec2 pos) override;

  double lastClickTime = -1;
};

}  // namespace Kelmar
