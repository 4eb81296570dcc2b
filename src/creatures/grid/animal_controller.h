#pragma once

#include "creatures/hunter.h"
#include "gridsandbox/item_controller.h"

namespace grid {

/// A placed actor that hunts body parts, dead or alive, and turns to stone when its energy runs out.
class Creature : public ItemController, public creatures::Hunter {
 public:
  static void Describe(engine::Class<Creature>& c);

  void OnItemDeath() override { Petrify(); }

 protected:
  /// It may chase.
  bool isReady = false;

 private:
  engine::Ref<body::LimbBase> PickTarget() const override;
};

}  // namespace grid

/// The base walker: once it has touched the ground, it runs its target down.
class AnimalController : public grid::Creature {
 public:
  void UpdateControlelr() override;
  void OnContactBegin(const engine::Contact& contact) override;

 protected:
  /// Whether it has a target within `lockRange`, and may go for it.
  bool IsChasing() { return health > 0 && HasTarget() && isReady && KeepsTarget(); }
};

/// A duck with antlers, which flies at its target. Its `speed` is in units a second.
class DeerDuckController : public grid::Creature {
 public:
  using ItemController::Setup;
  void Setup(const Localization& variant, float range, int levelIndex, engine::Vec2 point) override;
  int GetMoveDiretion() const override { return SideOfTarget(); }
  void UpdateControlelr() override;
};
