/*
 * Simulates and draws the visible line of a rope. `StartInit` must run first, as it stores the
 * connection, the starting span and the renderer. From then on steps adjust the spacing of the
 * points, and frames move the points and draw them, or let go once the connection no longer holds.
 */
#include "controls/rope_line.h"

#include "controls/rope_connection.h"
#include "engine/graphics/line_renderer.h"
#include "engine/physics/interpolation.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/describe.h"

using namespace engine;

namespace controls {

void RopeLine::Describe(Class<RopeLine>& c) {
  c.Readout("ropeSegLen", &RopeLine::ropeSegLen)
      .Field("lineWidth", &RopeLine::lineWidth)
      .Field("constanceCount", &RopeLine::constanceCount, Within{0, 100})
      .Field("followDistance", &RopeLine::followDistance)
      .Field("keepStartDistance", &RopeLine::keepStartDistance)
      .Field("forceGravity", &RopeLine::forceGravity);
}

void RopeLine::StartInit(RopeConnection* connection) {
  StartPoint = connection;
  startDistance = Span();
  lineRenderer = Get<LineRenderer>();
  ChangeLength();
}

void RopeLine::ChangeLength() {
  // The simulation has its own copies, so a new `constanceCount` or `forceGravity` takes effect at
  // the next call of this method.
  line_.passes = constanceCount;
  line_.gravity = forceGravity;
  startRopeSglen = line_.ropeSegLen = Span() / segmentLength;
  line_.Hang(StartPoint->StartPosition(), segmentLength);
}

void RopeLine::OnStep() {
  if (!followDistance || !StartPoint) return;
  const float span = Span();
  // Tied at span 5, the spacing is 0.5. Stretched to 6 it becomes 0.6; at 4 it stays 0.5, or
  // becomes 0.4 with `keepStartDistance`.
  line_.ropeSegLen = keepStartDistance || span > startDistance ? span / segmentLength : startRopeSglen;
}

void RopeLine::OnFrame() {
  // Checked before any position is asked for, because a lost joint would give (0, 0) as both ends.
  if (!StartPoint || !StartPoint->Holds()) {
    if (StartPoint) StartPoint->DestroyRope();
    OnUntied();
    return;
  }
  line_.Simulate(StartPoint->StartPosition(), StartPoint->EndPosition());
  Draw();
}

void RopeLine::OnDestroy() {
  if (StartPoint) StartPoint->Remove();
}

float RopeLine::Span() const { return Distance(StartPoint->StartPosition(), StartPoint->EndPosition()); }

void RopeLine::Draw() const {
  line_.DrawRope(*lineRenderer, lineWidth);
  // Bodies are drawn between two steps, and the ends must stay on them.
  const Joint& joint = *StartPoint->currentJoint;
  // Must follow `DrawRope`, since it overwrites the first and last points with the anchors at
  // their drawn poses.
  lineRenderer->points.front() = DrawnPose(joint.object()).ToOuter(joint.Anchor());
  lineRenderer->points.back() = DrawnPose(joint.ConnectedBody()->object()).ToOuter(joint.ConnectedAnchor());
}

}  // namespace controls
