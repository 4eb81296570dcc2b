#pragma once

#include <vector>

#include "engine/audio/sound.h"
#include "engine/scene/template.h"
#include "machines/trap_room.h"

namespace engine {
class LineRenderer;
}

namespace machines {

/// Swings to a random angle and copies the limb or breakable that its ray meets, again and again.
class MutantGunController : public engine::Component {
 public:
  static void Describe(engine::Class<MutantGunController>& c);

  /// Switched off, it still finishes the turn and the shot that it has begun.
  void Switch(bool on);
  void Shot();

  engine::Ref<engine::Object> gun;
  bool isActive = false;
  float minAngle = 0;
  float maxAngle = 0;
  engine::Ref<engine::LineRenderer> lineRenderer;
  engine::Ref<engine::Object> shotPoint;
  engine::Template mutantEffect;
  engine::Sound mutantSound;

 private:
  static constexpr float changeTime = 2;

  engine::Routine changeRotation();

  float currntAngle = 0;
  engine::RoutineHandle cycle_;
};

/// The box that switches its guns on.
class MutantMachine : public TrapRoom {
 public:
  static void Describe(engine::Class<MutantMachine>& c);

  std::vector<engine::Ref<MutantGunController>> guns;

 private:
  void OnActiveChanged() override;
};

}  // namespace machines

namespace Plovik {
class MutantGunController : public machines::MutantGunController {};
class MutantMachine : public machines::MutantMachine {};
}  // namespace Plovik

namespace Kelmar {
class MutantGunController : public machines::MutantGunController {};
class MutantMachine : public machines::MutantMachine {};
}  // namespace Kelmar
