#pragma once

#include "engine/scene/component.h"

namespace machines {

/// Makes its kinematic body follow an animated object, so that it strikes with real momentum.
class MoveRigidbody : public engine::Component {
 public:
  static void Describe(engine::Class<MoveRigidbody>& c);
  void OnFrame() override;

  engine::Ref<engine::Object> target;
};

}  // namespace machines

namespace Plovik {
class MoveRigidbody : public machines::MoveRigidbody {};
}  // namespace Plovik

namespace Kelmar {
class MoveRigidbody : public machines::MoveRigidbody {};
}  // namespace Kelmar
