/*
 * Feeds the two end objects' positions to a VerletRope on each step and draws the result each
 * frame; OnWake must hang the rope first.
 */
#include "machines/kelmar/rope_bridge.h"

#include "engine/graphics/line_renderer.h"
#include "engine/scene/describe.h"

namespace Kelmar {

void RopeBridgeKelmar::Describe(engine::Class<RopeBridgeKelmar>& c) {
  c.Field("StartPoint", &RopeBridgeKelmar::StartPoint)
      .Field("EndPoint", &RopeBridgeKelmar::EndPoint)
      .Field("ropeSegLen", &RopeBridgeKelmar::ropeSegLen)
      .Field("segmentLength", &RopeBridgeKelmar::segmentLength, engine::Within{0, 200})
      .Field("lineWidth", &RopeBridgeKelmar::lineWidth);
}

void RopeBridgeKelmar::OnWake() {
  lineRenderer = Get<engine::LineRenderer>();
  rope_.ropeSegLen = ropeSegLen;
  rope_.Hang(StartPoint->Position(), segmentLength);
}

void RopeBridgeKelmar::OnStep() {
  // Copied again on each step so that a changed length reaches the running rope, whereas
  // segmentLength is read only on waking.
  rope_.ropeSegLen = ropeSegLen;
  rope_.Simulate(StartPoint->Position(), EndPoint->Position());
}

}  // namespace Kelmar
