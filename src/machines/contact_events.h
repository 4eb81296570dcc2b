#pragma once

#include "engine/audio/sound.h"
#include "engine/scene/event.h"

/// Raises an event at each contact whose impulse exceeds the threshold.
class CollisionForceEventInvoker : public engine::Component {
 public:
  static void Describe(engine::Class<CollisionForceEventInvoker>& c);
  void OnContactBegin(const engine::Contact& contact) override;

  engine::Event<> ActiveEvent;
  float ImpushThreshold = 100;

 private:
  virtual float Violence(const engine::Contact& contact) const;
};

/// Raises an event at each contact with the ground.
class CheckOnGround : public engine::Component {
 public:
  static void Describe(engine::Class<CheckOnGround>& c);
  void OnContactBegin(const engine::Contact& contact) override;

  engine::Event<> OnActive;
};

/// Sounds at every hard kick.
class SoccerBall : public engine::Component {
 public:
  static void Describe(engine::Class<SoccerBall>& c);
  void OnContactBegin(const engine::Contact& contact) override;

  engine::Sound hitSound;
  float hitImpluss = 15;
};

namespace machines {

/// Sounds at its first contact, and never again.
class CollisionSoundActive : public engine::Component {
 public:
  static void Describe(engine::Class<CollisionSoundActive>& c);
  void OnContactBegin(const engine::Contact& contact) override;

  engine::Sound collisionSound;
};

}  // namespace machines

namespace Plovik {

class CollisionSoundActive : public machines::CollisionSoundActive {};

/// Goes by the speed of the meeting instead.
class CollisionForceEventInvoker : public ::CollisionForceEventInvoker {
  float Violence(const engine::Contact& contact) const override;
};

}  // namespace Plovik

namespace Kelmar {
class CollisionSoundActive : public machines::CollisionSoundActive {};
}  // namespace Kelmar
