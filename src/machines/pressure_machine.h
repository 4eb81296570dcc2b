#pragma once

#include "machines/hinted_machine.h"

namespace engine {
class RigidBody;
}

namespace machines {

/// Lowers its plate slowly on whatever is under it.
class PressureMachine : public HintedMachine {
 public:
  static void Describe(engine::Class<PressureMachine>& c);
  PressureMachine() : HintedMachine("maynen") {}

  void Active();
  void OnClick(engine::Vec2 /*pos*/) override { Active(); }
  bool isActive() const { return cycle_.IsRunning(); }

  engine::Ref<engine::RigidBody> rb;
  engine::Ref<engine::Object> startPos;
  engine::Ref<engine::Object> endPos;

 private:
  engine::Routine Process();

  engine::RoutineHandle cycle_;
};

}  // namespace machines

namespace Plovik {
class PressureMachine : public machines::PressureMachine {};
}  // namespace Plovik

namespace Kelmar {
class PressureMachine : public machines::PressureMachine {};
}  // namespace Kelmar
