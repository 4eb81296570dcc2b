#pragma once

#include "engine/scene/component.h"
#include "machines/verlet_rope.h"

namespace Kelmar {

/// Draws its object's line as a rope that hangs between two objects.
class RopeBridgeKelmar : public engine::Component {
 public:
  static void Describe(engine::Class<RopeBridgeKelmar>& c);
  void OnWake() override;
  void OnStep() override;
  void OnFrame() override { rope_.DrawRope(*lineRenderer, lineWidth); }

  engine::Ref<engine::Object> StartPoint;
  engine::Ref<engine::Object> EndPoint;
  float ropeSegLen = 0.145F;
  /// The number of points.
  int segmentLength = 10;
  float lineWidth = 0.1F;

 private:
  engine::Ref<engine::LineRenderer> lineRenderer;
  machines::VerletRope rope_;
};

}  // namespace Kelmar
