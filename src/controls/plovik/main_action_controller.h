#pragma once

#include "core/singleton.h"
#include "engine/scene/event.h"

namespace Plovik {

/// Which tool the finger works.
enum class ACTION { Spawn, Natural, CameraController, MultiSelect, ObjectInteractive, Properties, Rope, Erase };

/// Keeps the action mode, and tells the tools when it changes.
class MainActionController : public Singleton<MainActionController> {
 public:
  static void Describe(engine::Class<MainActionController>& c);

  /// Announces the mode even when it is the current one.
  void ChangeMainAction(ACTION targetAction);
  ACTION GetCurrentAction() const { return currentAction; }

  ACTION currentAction = ACTION::ObjectInteractive;
  engine::Event<ACTION> ChangeAction;
};

}  // namespace Plovik
