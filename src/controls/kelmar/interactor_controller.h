#pragma once

#include "controls/grab_tool.h"
#include "core/singleton.h"

namespace Kelmar {

/// The Kelmar grab tool: always at work. A double tap on a limb puts its ragdoll under the player's control.
class InteractorController : public Singleton<InteractorController, controls::GrabTool> {
 public:
  void OnStart() override;

 private:
  void OnTouchDown(engine::Vec2 pos) override;
  void OnDoubleClick(engine::Vec2 pos);
};

}  // namespace Kelmar
