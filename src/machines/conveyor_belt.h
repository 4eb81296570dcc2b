#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class RigidBody;
}

/// Carries the bodies that touch it.
class ConveyorBelt : public engine::Component {
 public:
  static void Describe(engine::Class<ConveyorBelt>& c);
  void OnFrame() override;
  void OnContactBegin(const engine::Contact& contact) override;
  void OnContactEnd(const engine::Contact& contact) override;

  float speed = 0;
  engine::Vec2 direction;
  /// A body is listed once for each of its contacts.
  std::vector<engine::Ref<engine::RigidBody>> onBelt;
};

namespace Plovik {
class ConveyorBelt : public ::ConveyorBelt {};
}  // namespace Plovik
