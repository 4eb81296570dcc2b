#pragma once

#include "gridsandbox/explosive.h"

/// An explosive that leaves a fire behind.
class PetrolBomb : public Explosive {
 public:
  static void Describe(engine::Class<PetrolBomb>& c);

  void DestroyOject() override;

  engine::Template FireLastFX;
};
