#pragma once

#include <vector>

#include "engine/audio/sound.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace engine {
class ParticleEmitter;
}

namespace Kelmar {

/// A piece that fires a shell when the button on it is pressed. The shell does its own damage.
class ActiveCannon : public engine::Component {
 public:
  static void Describe(engine::Class<ActiveCannon>& c);

  /// The fire control.
  virtual void ShotClick();

  void OnStart() override;
  void OnFrame() override { deltaTime += engine::FrameTime(); }

  engine::Ref<engine::Object> shotPoint;
  engine::Template bulletPrefap;
  /// Seconds since the last shot, and the least between two.
  float deltaTime = 0;
  float delayTime = 1;
  /// The force of the recoil.
  float vibration = 2000;
  engine::Ref<engine::ParticleEmitter> cartouchFx;
  engine::Sound fx;
  std::vector<engine::Ref<engine::ParticleEmitter>> fxs;
  float shotForce = 1000;
  /// The hint, which shows until a piece of this name has fired once.
  engine::Ref<engine::Object> tutorials;

 protected:
  virtual void Fire();
  /// Pushes a shell out of a muzzle, with the flash and the bang.
  engine::Ref<engine::Object> FireFrom(const engine::Object& muzzle, float force);
  /// The recoil, at the muzzle.
  void Vibration();

 private:
  void EmitCartouch();
  void RetireHint();
};

/// Kicks at every press, loaded or not.
class TankController : public ActiveCannon {
 public:
  void ShotClick() override;
};

}  // namespace Kelmar
