#pragma once

#include "weapons/plovik/explosives.h"

namespace engine {
class Animator;
}

namespace Plovik {

/// Activating it starts its clock. Another blast sets it off at once.
class TimeBomb : public Grenade {
 public:
  static void Describe(engine::Class<TimeBomb>& c);

  void ExplosivesActive() override;

  /// The ticking; disabled until then.
  engine::Ref<engine::Animator> animator;

 private:
  bool isActive = false;
};

}  // namespace Plovik
