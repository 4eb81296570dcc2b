#pragma once

#include "machines/hinted_machine.h"

namespace engine {
class RigidBody;
}

namespace machines {

/// Drops its blade, and winds it up again.
class GuillotineMachineController : public HintedMachine {
 public:
  static void Describe(engine::Class<GuillotineMachineController>& c);
  GuillotineMachineController() : HintedMachine("maychem") {}
  void OnWake() override;

  void Slash();
  void OnClick(engine::Vec2 /*pos*/) override { Slash(); }

  engine::Ref<engine::RigidBody> slasherRb;
  engine::Ref<engine::Object> idlePos;
  engine::Ref<engine::Object> endPos;
  /// The share of the drop covered in a frame, over time. It must end above 0.
  engine::Curve slashCurve;

 private:
  engine::Routine Process();

  engine::RoutineHandle slash;
};

}  // namespace machines

namespace Plovik {
class GuillotineMachineController : public machines::GuillotineMachineController {};
}  // namespace Plovik

namespace Kelmar {
class GuillotineMachineController : public machines::GuillotineMachineController {};
}  // namespace Kelmar
