#pragma once

#include "gridsandbox/item_controller.h"

class Explosive;

/// The actor of a bomb that just lies there: all it does is arm its explosive.
class PlacedBombController : public ItemController {
 public:
  static void Describe(engine::Class<PlacedBombController>& c);

  using ItemController::Setup;
  void Setup(const Localization& variant, int levelIndex, engine::Vec2 point) override;

  engine::Ref<Explosive> exposive;
};

/// The actors of the cluster grenade, the petrol bomb, the lightning bombs and the mine.
class ClusterGrenadeController : public PlacedBombController {};
class PetrolController : public PlacedBombController {};
class LightingBombController1 : public PlacedBombController {};
class LandBombController1 : public PlacedBombController {};
