#pragma once

#include "engine/scene/component.h"

namespace engine {
class ForceArea;
}

namespace Plovik {

/// Spools up, then flies off tail first and blows away what is behind its nozzle.
class JetEngine : public engine::Component {
 public:
  static void Describe(engine::Class<JetEngine>& c);
  void OnWake() override { Run(SpoolUp()); }
  void OnFrame() override;

  /// Its full speed is this times a frame's length.
  float pushForce = 0;
  engine::Ref<engine::ForceArea> efector2D;
  /// The flame.
  engine::Ref<engine::Object> effect;
  /// From 0 to 1 as it spools up.
  float scale = 0;

 private:
  engine::Routine SpoolUp();
};

}  // namespace Plovik
