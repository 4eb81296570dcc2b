#pragma once

#include "gridsandbox/bomb_location.h"
#include "gridsandbox/item_controller.h"

/// Has its grenade thrown the moment it is set up.
class GrenadeController : public ItemController {
 public:
  static void Describe(engine::Class<GrenadeController>& c);

  using ItemController::Setup;
  void Setup(const Localization& variant, int levelIndex, engine::Vec2 point) override;

  engine::Ref<BombLocation> location;
};

/// Flies in from below, spinning, and blasts on arrival.
class Grenade : public BombLocation {
 public:
  static void Describe(engine::Class<Grenade>& c);

  void MoveToLocation() override;

  engine::Ref<engine::Object> Visual;
  float TimeMove = 0.5F;
};

/// Strikes the moment it appears.
class VFX_LightningSlam : public BombLocation {
 public:
  void OnStart() override { DoExplosive(); }
  /// Every hit lands at once, and throws the limb along its own up.
  void DoExplosive() override;
};
