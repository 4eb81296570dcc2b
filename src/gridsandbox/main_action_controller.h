#pragma once

#include "core/singleton.h"
#include "engine/scene/event.h"

/// What a finger on the grid room does.
enum class ACTION { None, Spawn, Power, Rope, Upgrade, ChoiseBG };

/// Holds the grid room's current action and announces it.
class MainActionController : public Singleton<MainActionController> {
 public:
  static void Describe(engine::Class<MainActionController>& c);

  /// Announces it even when it is the current one already.
  void ChangeMainAction(ACTION action);
  ACTION GetCurrentAction() const { return currentAction; }

  engine::Event<ACTION> ChangeAction;

 private:
  ACTION currentAction = ACTION::None;
};
