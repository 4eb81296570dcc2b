#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace machines {

/// Splashes where something enters the trigger on its object.
class WaterEffectorController : public engine::Component {
 public:
  static void Describe(engine::Class<WaterEffectorController>& c);
  void OnTriggerBegin(engine::Collider& other) override;

  engine::Template waterDropPrefap;
};

}  // namespace machines

namespace Plovik {
class WaterEffectorController : public machines::WaterEffectorController {};
}  // namespace Plovik

namespace Kelmar {
class WaterEffectorController : public machines::WaterEffectorController {};
/// Marks the water.
class WaterTrigger : public engine::Component {};
}  // namespace Kelmar
