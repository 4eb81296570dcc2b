#pragma once

#include "gridsandbox/item_controller.h"

/// Ends a fixed time after it appears; its attack is all in its template.
class DragonHeadController : public ItemController {
 public:
  static void Describe(engine::Class<DragonHeadController>& c);

  float TimeDetele = 2;

 private:
  void Initialization() override;
};
