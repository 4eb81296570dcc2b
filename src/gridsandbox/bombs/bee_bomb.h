#pragma once

#include "gridsandbox/explosive.h"
#include "gridsandbox/item_controller.h"

namespace engine {
class RigidBody;
}

/// The bomb that hangs below the bee. Its blast leaves the bee alive.
class BeeBomb : public Explosive {
 public:
  void DestroyOject() override;
  void OnDestroy() override {}

  engine::Event<> BombImpact;
};

/// A bee that flies sideways with a bomb on a rope, flies up once that is cut, and pops on whatever it meets.
class BeeBombController : public ItemController {
 public:
  static void Describe(engine::Class<BeeBombController>& c);

  using ItemController::Setup;
  void Setup(const Localization& variant, float range, int levelIndex, engine::Vec2 point) override;
  void UpdateControlelr() override;
  /// Sets off to the left or to the right.
  void SetMove();
  /// Drops the bomb.
  void Cut();
  /// Drops the bomb and pops.
  void DoExplosive();

  void OnContactBegin(const engine::Contact& /*contact*/) override { DoExplosive(); }
  void OnPointerDown() override;
  void OnDestroy() override;

  engine::Ref<::BeeBomb> BeeBomb;
  /// Times the frame's duration, in units a second.
  float Speed = 0;
  engine::Ref<engine::RigidBody> rb;
  engine::Template explosionEffect;
  engine::Ref<engine::Object> visual;
  engine::Sound exploisionClip;

 private:
  void DestroyOject();

  bool isCut = false;
  bool canMove = false;
  engine::Vec2 vectorMove;
  engine::Ref<engine::Joint> joint_;
  engine::Ref<engine::Object> Rope;
};
