#pragma once

#include "engine/scene/component.h"

namespace body {

/// Shatters the breakables that it presses on hard enough.
class ExplosionBody : public engine::Component {
 public:
  static void Describe(engine::Class<ExplosionBody>& c);

  void OnContactStay(const engine::Contact& contact) override;

  float exThreshold = 300;
};

}  // namespace body

namespace Plovik {
class ExplosionBody : public body::ExplosionBody {};
}  // namespace Plovik

namespace Kelmar {
class ExplosionBody : public body::ExplosionBody {};
}  // namespace Kelmar
