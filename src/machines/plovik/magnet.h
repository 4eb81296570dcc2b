#pragma once

#include "engine/scene/component.h"

namespace Plovik {

/// Always pulls the bodies on `mask`; pushes and pulls those on `mask2` by turns.
class Maget : public engine::Component {
 public:
  static void Describe(engine::Class<Maget>& c);
  void OnFrame() override;

  float gravityRadius = 20;
  float gravityForce = 10;
  engine::LayerMask mask;
  engine::LayerMask mask2;

 private:
  static constexpr float kPhaseSeconds = 5;

  void GravityUpdater(engine::LayerMask layers) const;
  /// The push.
  void GravityUpdaterTest() const;

  float timeCd = kPhaseSeconds;
  /// Set while it pulls both.
  bool isPush = false;
};

}  // namespace Plovik
