#pragma once

#include "body/take_damage_behavior.h"
#include "engine/audio/sound.h"
#include "machines/trap_room.h"

namespace engine {
class LineRenderer;
}

namespace machines {

/// The box that switches its emitters on.
class LazerRoom : public TrapRoom {};

/// While its room is occupied it rests, slides along its rail, and cuts through all that lies before it.
class LazerController : public TakeDamageBehavior {
 public:
  static void Describe(engine::Class<LazerController>& c);
  void OnWake() override { Slide(); }
  void OnFrame() override;
  body::DamageBranch Branch() const override { return body::DamageBranch::kLaser; }

  engine::Ref<LazerRoom> room;
  engine::Ref<engine::Object> startPos;
  engine::Ref<engine::Object> endPos;
  /// Seconds from one end of the rail to the other.
  float speed = 1;
  engine::Sound slashSound;
  engine::Ref<engine::Object> shotPoint;
  engine::Ref<engine::LineRenderer> lineRenderer;

 private:
  void Slide();
  engine::Routine Shot();

  /// Rail lengths travelled.
  float t = 0;
  /// Seconds of the room's activity in this cycle.
  float deltaMove = 0;
};

}  // namespace machines

namespace Plovik {

class LazerRoom : public machines::LazerRoom {};

/// Counts itself among the live items.
class LazerController : public machines::LazerController {
 public:
  void OnWake() override;
  void OnDestroy() override;
};

}  // namespace Plovik

namespace Kelmar {
class LazerRoom : public machines::LazerRoom {};
class LazerController : public machines::LazerController {};
}  // namespace Kelmar
