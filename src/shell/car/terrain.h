#pragma once

#include <vector>

#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite.h"

namespace car {

/// The course's ground: a rolling line through a few crests and hollows. It shapes its object's edge collider, and
/// draws only the stretch in view.
class Terrain : public engine::Renderer {
 public:
  /// A coloured band that follows the surface down to `depth`.
  struct Stratum {
    static void Describe(engine::Class<Stratum>& c);
    float depth = 0;
    engine::Color color;
  };

  static void Describe(engine::Class<Terrain>& c);
  void OnWake() override;
  void Draw(engine::Painter& painter, const engine::Pose& pose) const override;

  /// From left to right. The ground is level at each.
  std::vector<engine::Vec2> knots;
  /// Repeated below the surface.
  engine::Sprite soil;
  /// Painted over the soil in this order, so the deepest comes first.
  std::vector<Stratum> strata;

 private:
  std::vector<engine::Vec2> surface_;
};

/// A tiled backdrop below the camera that slides by more slowly than the world, and so looks far away.
class Parallax : public engine::Component {
 public:
  static void Describe(engine::Class<Parallax>& c);
  void OnWake() override { rest_ = object().LocalPosition(); }
  void OnLateFrame() override;

  /// The share of the camera's movement by which it falls behind: 0 for the sky, 1 for the ground.
  engine::Vec2 nearness;

 private:
  engine::Vec2 rest_;
};

}  // namespace car
