#pragma once

#include "engine/scene/component.h"

namespace creatures {

/// Animates a fish, whose controller only steers: its skeleton plays "Run" in water and "Idle" on land.
class FishMotion : public engine::Component {
 public:
  static void Describe(engine::Class<FishMotion>& c);

  /// Plays "Attack" once.
  void Snap();
  void OnFrame() override;
};

}  // namespace creatures
