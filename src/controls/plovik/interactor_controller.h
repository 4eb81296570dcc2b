#pragma once

#include "controls/grab_tool.h"
#include "controls/plovik/main_action_controller.h"
#include "core/singleton.h"

namespace Plovik {

/// The Plovik grab tool: works in the `ObjectInteractive` mode, and passes taps on to what was tapped.
class InteractorController : public Singleton<InteractorController, controls::GrabTool> {
 public:
  void OnStart() override;

 private:
  void ChangeController(ACTION action);
  void OnTouchDown(engine::Vec2 pos) override;
  bool AllowTake() override;
  bool AllowFollow() override;
  void OnSingleClick(engine::Vec2 pos);

  bool IsActiveBehavior = false;
  /// Seconds since the finger came down on the held body.
  float deltaBegin = 0;
};

}  // namespace Plovik
