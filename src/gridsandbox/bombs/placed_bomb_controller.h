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
