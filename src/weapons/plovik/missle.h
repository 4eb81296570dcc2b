#pragma once

#include "weapons/plovik/explosives.h"

namespace engine {
class AudioSource;
class ForceArea;
class RigidBody;
}  // namespace engine

namespace Plovik {

/// A rocket that, once activated, runs its motor up for a second and then flies until it meets something.
class Missle : public Explosives {
 public:
  static void Describe(engine::Class<Missle>& c);

  void ExplosivesActive() override;
  void OnStart() override;
  void OnFrame() override;
  void OnContactBegin(const engine::Contact& contact) override;

  engine::Ref<engine::RigidBody> rb;
  /// Its speed, divided by the frame time.
  float pushForce = 0;
  /// The exhaust that blows things away, and the flame.
  engine::Ref<engine::ForceArea> efector2D;
  engine::Ref<engine::Object> effect;
  engine::Ref<engine::AudioSource> flightSound;

 private:
  engine::Routine Ignite();

  /// The thrust, which grows to about 1.
  float scale = 0;
  bool isActive = false;
  bool isFlighting = false;
};

}  // namespace Plovik
