#pragma once

#include "engine/scene/component.h"
#include "weapons/fire_active_object.h"

namespace engine {
class RigidBody;
}

namespace Kelmar {

class Explosives;

/// A balloon that rises steadily with a bomb, which any contact or fire sets off.
class FlyBommBallon : public engine::Component, public IFireActiveObject {
 public:
  static void Describe(engine::Class<FlyBommBallon>& c);

  void Active() override;
  void OnFrame() override;
  void OnContactBegin(const engine::Contact& /*contact*/) override { Active(); }

  engine::Ref<engine::RigidBody> rb;
  /// Units a second.
  float flyUpForce = 0.5F;
  engine::Ref<Explosives> bomb;
};

}  // namespace Kelmar
