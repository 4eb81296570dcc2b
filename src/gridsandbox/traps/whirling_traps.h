#pragma once

#include "gridsandbox/traps/melee_attack_controller.h"

namespace engine {
class RigidBody;
class SpriteRenderer;
}  // namespace engine

/// The chain sickle: it feeds its blade's own motion, so that it swings ever harder.
class KusarigamaController : public MeleeAttackController {
 public:
  static void Describe(engine::Class<KusarigamaController>& c);

  KusarigamaController() { attackDuration = 1; }
  void UpdateControlelr() override;

  engine::Ref<engine::RigidBody> ball;
  float Force = 0;
};

/// Spins its yo-yo; the throw is in its template.
class LonYoyoController : public MeleeAttackController {
 public:
  static void Describe(engine::Class<LonYoyoController>& c);

  LonYoyoController() { attackDuration = 1; }
  void UpdateControlelr() override { SpendPeriodically(); }

  engine::Ref<engine::Object> ballTrans;

 private:
  void Initialization() override;
};

/// A spinning ball that homes in on a limb.
class SoulEaterCotroller : public MeleeAttackController {
 public:
  static void Describe(engine::Class<SoulEaterCotroller>& c);

  using MeleeAttackController::Setup;
  void Setup(const Localization& variant, float range, int levelIndex, engine::Vec2 point) override;
  void UpdateControlelr() override;

  void ShowRange();
  /// A limb in range of its mount, of a living ragdoll if possible; or none.
  engine::Ref<BodyPath> GetTarget() const;

  /// The part that spins.
  engine::Ref<engine::Object> ballTrans;
  engine::Ref<engine::RigidBody> ball;
  engine::Ref<BodyPath> currentTarget;
  float attackRange = 10;
  engine::Ref<engine::SpriteRenderer> spriteRange;

 private:
  void Initialization() override;
};
