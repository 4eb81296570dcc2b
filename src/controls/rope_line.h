#pragma once

#include "engine/scene/component.h"
#include "machines/verlet_rope.h"

namespace engine {
class LineRenderer;
}

namespace controls {

class RopeConnection;

/// Draws a rope as a sagging line between the anchors of its joint. It and the connection end together.
class RopeLine : public engine::Component {
 public:
  static void Describe(engine::Class<RopeLine>& c);
  void OnStep() override;
  void OnFrame() override;
  void OnDestroy() override;

  void StartInit(RopeConnection* connection);
  /// Lays the points out anew, for the distance that the ends have now.
  void ChangeLength();
  /// The rest distance between neighbouring points.
  float ropeSegLen() const { return line_.ropeSegLen; }

  engine::Ref<RopeConnection> StartPoint;
  float lineWidth = 0.1F;
  /// Constraint passes a frame.
  int constanceCount = 50;
  /// The line lengthens as the rope is stretched; with `keepStartDistance` it shortens too.
  bool followDistance = false;
  bool keepStartDistance = false;
  engine::Vec2 forceGravity{0, -1};

 protected:
  /// Every frame in which it has no connection that holds.
  virtual void OnUntied() { object().Destroy(); }

 private:
  /// The number of points.
  static constexpr int segmentLength = 10;

  float Span() const;
  void Draw() const;

  engine::Ref<engine::LineRenderer> lineRenderer;
  machines::VerletRope line_;
  float startRopeSglen = 0;
  float startDistance = 0;
};

}  // namespace controls
