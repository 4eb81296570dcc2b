#pragma once

#include <vector>

#include "body/take_damage_behavior.h"
#include "core/controller_weapone.h"
#include "core/grabable.h"
#include "engine/audio/sound.h"
#include "engine/scene/template.h"

namespace engine {
class ParticleEmitter;
class RigidBody;
}  // namespace engine

namespace weapons {

/// A firearm of the Plovik or the Kelmar set. While the first finger holds it, a second finger aims and fires it.
class RangedWeapon : public TakeDamageBehavior, public IGrabableObject, public IControllerWeapone {
 public:
  static void Describe(engine::Class<RangedWeapon>& c);

  /// One shot of aimed fire.
  virtual void Shoot() = 0;
  /// One shot outside aimed fire, as when a ragdoll pulls the trigger.
  virtual void SingleShoot() {}
  /// Ends what lasts from shot to shot, such as flames.
  virtual void StopShoot() {}

  /// Seconds between two shots of aimed fire.
  float GetCurrentFireDuration() const { return shootDuration / shootDuraionOffset; }
  /// Whether the grab tool holds it.
  bool ISGrabbing() const;
  /// Lets it swing freely again.
  void FreeTransform();

  void BeginGrab(engine::Vec2 /*pos*/) override {}
  void EndGrab(engine::Vec2 pos) override;
  void OnWake() override;
  void OnStart() override;
  void OnFrame() override;

  engine::Ref<engine::RigidBody> rigid;
  /// The muzzle, which fires along its +x.
  engine::Ref<engine::Object> shootPoint;
  float shootDuration = 0.5F;
  float bulletForce = 1000;
  float bulletSpeed = 20;
  engine::Template bullet;
  /// The force of the recoil.
  float vibration = 0;
  /// Seconds since the last shot of aimed fire.
  float deltaShoot = 0;
  /// How many things one bullet may hit.
  int maxTarget = 1;
  std::vector<engine::Ref<engine::ParticleEmitter>> shootEffects;
  bool isShoting = false;
  /// The spent casing.
  engine::Ref<engine::ParticleEmitter> cartouchFX;
  /// Aimed fire shoots in every frame.
  bool notDelay = false;
  bool isFreeTransform = true;
  engine::Sound shootSound;

 protected:
  /// Runs before the first shot.
  virtual void Initialize() {}
  /// Pinned where it is by the player.
  virtual bool IsFrozen() const { return false; }

  // --- Touches, in screen pixels ---

  virtual void FirstPointDown(engine::Vec2 pos);
  virtual void FirstPointUp(engine::Vec2 pos);
  virtual void SecondPointDown(engine::Vec2 pos);
  virtual void SecondPointUp(engine::Vec2 pos);

  // --- Aimed fire ---

  /// Turns it the way the fingers point. False when they do not aim it.
  bool FollowFingers();
  /// Shoots when a shot is due, and says so.
  bool FireAtCadence();
  /// Marks aimed fire as running, so that the weapon stays held when the first finger lifts.
  void ActiveShooting();

  // --- The parts of a shot ---

  /// Sends a `bullet` out of the muzzle. None without either.
  engine::Ref<engine::Object> Launch();
  /// The same for an arrow, with the twang and the upward kick of a string.
  engine::Ref<engine::Object> LaunchArrow();
  void Vibration();
  void EmitShootEffects();
  void EjectCasing(int count = 1);
  void AnimateShot();
  void PlayShootSound();
  /// Hides the round that shows on the weapon until just before the next shot.
  engine::Routine Reload(engine::Ref<engine::Object> round);
  void ReleaseConstraints();

  /// Multipliers, which only the Plovik properties panel and the plasma gun change.
  float bulletSizeOffset = 1;
  float bulletSpeedOffset = 1;
  float shootDuraionOffset = 1;
  bool firstHold = false;
  bool secondHold = false;

 private:
  void PointAlong(engine::Vec2 aim);
  void CountDownToFreeSwing();
  void EndAimedFire();

  /// Where the first finger last was: the aim's origin once it has lifted.
  engine::Vec2 lastArmPoint;
  /// Seconds for which it keeps its aim after the fire has stopped.
  float dropDelta = 0;
};

}  // namespace weapons
