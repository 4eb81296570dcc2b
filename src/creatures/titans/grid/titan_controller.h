#pragma once

#include "creatures/titans/titan.h"
#include "gridsandbox/item_controller.h"

/// The base of the grid room's titans, whose popup belongs to the select bar. They obey in both phases and spend no
/// energy. `level` is the kind, whatever level was placed.
class TitanController : public ItemController, public titans::Titan {
 public:
  static void Describe(engine::Class<TitanController>& c);

  void Setup(const Localization& variant, int /*levelIndex*/, engine::Vec2 point) override {
    ItemController::Setup(variant, level, point);
  }
  void Setup(const Localization& variant, float range, int /*levelIndex*/, engine::Vec2 point) override {
    ItemController::Setup(variant, range, level, point);
  }
  void PlacementCompleted() override;
  void HandleOnGameStarted() override;

  int Kind() const override { return level; }
  engine::Object& Figure() const override { return object(); }

 protected:
  void TakeControls() override;
  void HideControls() override;
  void ShowControls() override;
  void PlayShotSound(const engine::Sound& clip) override;
  void ArmProjectile(engine::Object& projectile) override;
  void HurtByLaser(body::LimbBase& limb, const engine::RayHit& hit) override;
  void FreezeTime() override;
  void SkeletonCharactor() override;
  engine::Ref<titans::Transformer> SceneTransformer() const override;
};

/// On a part of a titan: a press there puts down the tool in hand.
class TitanSelect : public engine::Component {
 public:
  void OnPointerDown() override;
};

/// The same, and the press selects the titan.
class TitanSelection : public TitanSelect {
 public:
  static void Describe(engine::Class<TitanSelection>& c);
  void OnPointerDown() override;

  engine::Ref<TitanController> controller;
};
