#pragma once

#include "gridsandbox/bombs/cluster_grenade.h"
#include "gridsandbox/item_controller.h"

/// The turkey's charge: it survives its landing, and throws its bomblets upward.
class Tukey : public ClusterGrenade {
 public:
  using Explosive::Setup;
  void Setup(int damage, ItemController* owner) override;

 private:
  void Throw(engine::RigidBody& bomblet) const override;
};

/// A turkey that lands, then runs at a limb in range.
class TuKeyController : public ItemController {
 public:
  static void Describe(engine::Class<TuKeyController>& c);

  using ItemController::Setup;
  void Setup(const Localization& variant, float range, int levelIndex, engine::Vec2 point) override;
  void UpdateControlelr() override;
  void OnContactBegin(const engine::Contact& contact) override;
  /// -1 or 1 toward its target; 0 without one.
  float GetMoveDiretion() const;

  engine::Ref<Tukey> tukey;
  float lockRange = 5;
  /// Times the frame's duration, in units a second.
  float speed = 5;
  engine::Ref<BodyPath> currentTarget;
  engine::Ref<engine::RigidBody> rb;
  /// Shown once it has landed.
  engine::Ref<engine::Object> Vfx;

 private:
  bool isReady = false;
};
