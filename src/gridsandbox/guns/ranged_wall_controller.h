#pragma once

#include "gridsandbox/item_controller.h"

namespace engine {
class SpriteRenderer;
class Template;
}  // namespace engine

/// The base of the guns on the room's surfaces. Once its bay has armed it, it picks a limb in range, turns its arm
/// toward it, and calls `Active`, which each kind overrides with its shot, every `attackDuration`.
class RangedWallController : public ItemController {
 public:
  static void Describe(engine::Class<RangedWallController>& c);

  void Setup(const Localization& variant, int levelIndex, engine::Vec2 point) override;
  void Setup(const Localization& variant, float range, int levelIndex, engine::Vec2 point) override;
  void PlacementCompleted() override;
  void HandleOnGameStarted() override;
  /// Aims and fires.
  void UpdateControlelr() override;
  void OnSlidOut() override { isReady = true; }
  void OnSlidingBack() override { ResetRotation(); }

  virtual void ShowRange();
  /// A limb in range, of a living ragdoll if possible; or none.
  engine::Ref<BodyPath> GetTarget() const;
  void ResetRotation();

  float attackDuration = 1;
  /// Points along its +x.
  engine::Ref<engine::Object> armPoint;
  engine::Ref<BodyPath> currentTarget;
  float attackRange = 10;
  bool isReady = false;
  engine::Ref<engine::SpriteRenderer> spriteRange;

 protected:
  virtual engine::Object& AimingPart() const { return *armPoint; }
  virtual bool KeepsTargetAt(float distance) const { return distance <= attackRange; }

  /// Creates a projectile at the muzzle and pushes it along the muzzle's +x.
  static engine::Ref<engine::Object> Launch(const engine::Template& projectile, const engine::Object& muzzle,
                                            float force);
  /// The same for a `Bullet`, which is given a damage draw and the gun's level.
  engine::Ref<engine::Object> LaunchBullet(const engine::Template& projectile, const engine::Object& muzzle,
                                           float force) const;

  float deltaAttack = 0;

 private:
  void ShowBay() const;
};
