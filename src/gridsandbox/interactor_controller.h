#pragma once

#include "controls/grab_tool.h"
#include "core/singleton.h"
#include "gridsandbox/main_action_controller.h"

/// The grid room's grab tool. It rests while a power, a rope or the upgrade centre has the finger.
class InteractorController : public Singleton<InteractorController, controls::GrabTool> {
 public:
  /// Decides whether a new grab can begin; what is held stays held.
  void OnMainStateChanged(ACTION action);

  bool isActive = true;

 protected:
  void OnInitialize() override;
  void OnTouchDown(engine::Vec2 pos) override;
};
