#pragma once

#include <vector>

#include "core/grabable.h"
#include "engine/audio/sound.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace engine {
class ParticleEmitter;
class RigidBody;
}  // namespace engine

namespace Kelmar {

class BodyPath;

/// One gun of a turret.
class m454Controller : public engine::Component {
 public:
  static void Describe(engine::Class<m454Controller>& c);

  void Shot();

  engine::Ref<engine::Object> shootPoint;
  engine::Ref<engine::ParticleEmitter> cartouchFX;
  std::vector<engine::Ref<engine::ParticleEmitter>> shootEffects;
  engine::Template bullet;
  int maxTarget = 0;
  int damage = 0;
  int bulletForce = 0;
  int bulletSpeed = 0;
  engine::Sound shootSound;
};

/// A turret. It locks onto the first limb in range, living or dead, and fires at it until nothing is left of it.
class m45 : public engine::Component, public IGrabableObject {
 public:
  static void Describe(engine::Class<m45>& c);

  void BeginGrab(engine::Vec2 pos) override;
  /// It stays where it is let go.
  void EndGrab(engine::Vec2 pos) override;
  void OnStep() override;
  void OnFrame() override;

  std::vector<engine::Ref<m454Controller>> controllers;
  /// The body that turns, its aim in degrees, and how quickly that follows the target.
  engine::Ref<engine::RigidBody> rb;
  float angle = 0;
  float changeSpeed = 20;
  /// Seconds between volleys, and since the last.
  float delayTime = 0.5F;
  float delta = 0;
  bool lockToTarget = false;
  float range = 10;
  engine::Ref<BodyPath> targetPath;

 private:
  engine::Ref<BodyPath> Findpath() const;
  void Shot();
};

}  // namespace Kelmar
