#pragma once

#include "gridsandbox/bombs/missile.h"

namespace engine {
class Animator;
}  // namespace engine

/// A missile with wings. Touching it on its perch does nothing.
class DragonTiny : public Missile {
 public:
  static void Describe(engine::Class<DragonTiny>& c);

  void TagetRagdoll() override;
  void OnTrigger(engine::Collider& other) override;
  void DestroyOject() override;

  engine::Ref<engine::Animator> animator;
};

/// The perch: watches for a limb and, after a while, sends its dragon at it and vanishes.
class DragonTinyController : public ItemController {
 public:
  static void Describe(engine::Class<DragonTinyController>& c);

  void UpdateControlelr() override;
  void ActiveMissile();

  engine::Ref<DragonTiny> currentDragon;
  engine::Ref<BodyPath> currentTarget;
  float lockRange = 5;
  float TimeAutoAttack = 3;
  engine::Ref<engine::SpriteRenderer> spriteRange;
  bool isActived = false;

 private:
  void Initialization() override;

  float timer = 0;
};
