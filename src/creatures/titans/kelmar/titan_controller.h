#pragma once

#include "creatures/titans/titan.h"

namespace Kelmar {

/// The base of the Kelmar titans, whose popup belongs to the heads-up display. Their lasers sever but do not wound.
class TitanController : public engine::Component, public titans::Titan {
 public:
  static void Describe(engine::Class<TitanController>& c);

  void OnStart() override { Initialized(); }
  int Kind() const override { return TitanId; }
  engine::Object& Figure() const override { return object(); }
  /// A random limb within that distance, or none.
  engine::Ref<body::LimbBase> GetTarget(float attackRange) const;

  int TitanId = 0;

 protected:
  void TakeControls() override;
  void HideControls() override;
  void ShowControls() override;
  void PlayShotSound(const engine::Sound& clip) override;
  engine::LayerMask Mirrors(Beam beam) const override;
  bool StopsInWalls(Beam beam) const override { return beam == Beam::kCutting; }
  void FreezeTime() override;
  void SkeletonCharactor() override;
  engine::Ref<titans::Transformer> SceneTransformer() const override;
};

/// On each part of a titan that selects it when pressed.
class TitanSelection : public engine::Component {
 public:
  static void Describe(engine::Class<TitanSelection>& c);
  void OnPointerDown() override;

  engine::Ref<TitanController> controller;
};

}  // namespace Kelmar
