/*
 * Casts evenly spaced rays from the object on demand and replaces the points of its LineRenderer
 * with the result.
 */
#include "machines/ray_emitter.h"

#include "engine/graphics/line_renderer.h"
#include "engine/input/input.h"
#include "engine/physics/queries.h"
#include "engine/scene/describe.h"

using namespace engine;

namespace machines {

void RayEmitter::Describe(Class<RayEmitter>& c) {
  c.Field("rayCount", &RayEmitter::rayCount, Within{0, 720})
      .Field("rayLength", &RayEmitter::rayLength)
      .Operation("EmitRays", &RayEmitter::EmitRays);
}

void RayEmitter::OnFrame() {
  if (input::KeyPressed("Space")) EmitRays();
}

void RayEmitter::EmitRays() {
  std::vector<Vec2>& points = Get<LineRenderer>()->points;
  points.clear();
  for (int i = 0; i < rayCount; ++i) {
    // Dividing by rayCount keeps the last ray off the first: 4 rays go at 0, 90, 180 and 270
    // degrees.
    const Vec2 direction = Vec2::FromAngle(360.0F * static_cast<float>(i) / static_cast<float>(rayCount));
    const auto hit = Raycast(Position(), direction, rayLength);
    // Going back to the origin before each end point makes the one line draw spokes, not an
    // outline.
    points.push_back(Position());
    points.push_back(hit ? hit->point : Position() + direction * rayLength);
  }
}

}  // namespace machines
