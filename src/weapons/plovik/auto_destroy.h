#pragma once

#include "engine/scene/component.h"

namespace Plovik {

/// Removes its object a fixed time after it starts.
class AutoDestroy : public engine::Component {
 public:
  static void Describe(engine::Class<AutoDestroy>& c);

  void OnStart() override { object().Destroy(time); }

  float time = 10;
};

}  // namespace Plovik
