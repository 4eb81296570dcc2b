#pragma once

#include "creatures/grid/animal_controller.h"
#include "creatures/piranha.h"
#include "creatures/shark.h"
#include "engine/audio/sound.h"
#include "gridsandbox/item_object.h"

/// The grid shark. Spent, it drifts.
class SmallSharkController : public creatures::Shark<AnimalController> {
 public:
  void UpdateControlelr() override { Prowl(); }
  void OnItemDeath() override {}
};

/// A shark that has its brood placed when it is spent.
class bigSharkController : public SmallSharkController {
 public:
  static void Describe(engine::Class<bigSharkController>& c);

  void OnItemDeath() override;

  /// The brood.
  std::vector<ItemHandle> ragdoll;
  engine::Sound exploisionClip;
};

/// The grid piranha. Spent, it drifts.
class PhirahaController : public creatures::Piranha<AnimalController> {
 public:
  void UpdateControlelr() override;
  void OnItemDeath() override {}

 private:
  engine::Tween Grow(float seconds) override;
  engine::Object* HeadOfTarget() const override;
};
