#pragma once

#include "gridsandbox/item_object.h"

/// Furnishes a fresh room: a ragdoll in the middle, and a second later a few items on the floor.
class AutoPlacementController : public engine::Component {
 public:
  static void Describe(engine::Class<AutoPlacementController>& c);

  void OnStart() override { Run(Furnish()); }

  ItemHandle ragdoll;
  std::vector<ItemHandle> spawnsBottom;
  /// The floor items' row, and how many columns they spread to either side.
  int BottomY = 0;
  int BottomXRange = 0;

 private:
  engine::Routine Furnish();
};
