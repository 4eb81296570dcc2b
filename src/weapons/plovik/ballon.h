#pragma once

#include "engine/scene/component.h"

namespace engine {
class RigidBody;
}

namespace Plovik {

/// A balloon that activates the explosives it touches, and grows heavier with every touch, up to a point.
class Ballon : public engine::Component {
 public:
  static void Describe(engine::Class<Ballon>& c);

  void OnWake() override;
  void OnContactBegin(const engine::Contact& contact) override;
  void OnContactStay(const engine::Contact& /*contact*/) override { LetMassWander(); }

  engine::Ref<engine::RigidBody> rigid;

 private:
  void LetMassWander();
};

}  // namespace Plovik
