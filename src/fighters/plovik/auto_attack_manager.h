#pragma once

#include "core/singleton.h"

namespace controls {
class SelectableButton;
}

namespace Plovik {

/// Keeps an auto-attack button that only clicks: auto-attack is switched for each ragdoll in its properties.
class AutoAttackManager : public Singleton<AutoAttackManager> {
 public:
  static void Describe(engine::Class<AutoAttackManager>& c);

  void OnStart() override;

  engine::Ref<controls::SelectableButton> autoAttackButton;
};

}  // namespace Plovik
