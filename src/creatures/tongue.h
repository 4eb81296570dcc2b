#pragma once

#include "engine/scene/component.h"

namespace body {
class LimbBase;
}

namespace creatures {

/// Yanks the limbs that enter its trigger toward its own position, the mouth.
class Tongue : public engine::Component {
 public:
  void OnTriggerBegin(engine::Collider& other) override;

 private:
  /// Comes before the pull.
  virtual void Lash(body::LimbBase& /*limb*/) {}
};

}  // namespace creatures
