#pragma once

#include "weapons/plovik/explosives.h"

namespace Plovik {

/// A plasma ball: it passes through weapons, and blasts on anything else in its `hitLayer`.
class BulletPlast : public Explosives {
 public:
  void OnTriggerBegin(engine::Collider& other) override;
};

}  // namespace Plovik
