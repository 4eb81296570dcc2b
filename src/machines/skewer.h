#pragma once

#include "engine/audio/sound.h"
#include "machines/trap_room.h"

namespace engine {
class RigidBody;
}

namespace machines {

/// Slams two spiked arms together, for as long as a limb is between them.
class Skewer : public TrapRoom {
 public:
  static void Describe(engine::Class<Skewer>& c);
  void OnWake() override { PlaceArms(0); }

  engine::Ref<engine::RigidBody> leftArm, rightArm;
  engine::Ref<engine::Object> leftStart, leftEnd, rightStart, rightEnd;
  engine::Sound slashSound;
  /// Times `speed`, the share of the way covered a second, over time. It must end above 0.
  engine::Curve curve;
  float speed = 5;

 private:
  bool IsReady() const override { return !slashing.IsRunning(); }
  void OnActiveChanged() override;
  engine::Routine Process();
  void PlaceArms(float share);

  engine::RoutineHandle slashing;
};

}  // namespace machines

namespace Plovik {
class Skewer : public machines::Skewer {};
}  // namespace Plovik

namespace Kelmar {
class Skewer : public machines::Skewer {};
}  // namespace Kelmar
