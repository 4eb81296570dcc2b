#include "engine/physics/enclosure.h"

#include "engine/physics/collider.h"
#include "engine/physics/internal/body.h"
#include "engine/physics/internal/shape.h"
#include "engine/physics/internal/space.h"
#include "engine/scene/describe.h"

namespace engine {
namespace {

using physics::Body;
using physics::Shape;
using physics::Space;

struct Wall {
  Collider& collider;
  /// A point of its inner face, and the way into the room from there.
  Vec2 face;
  Vec2 inward;

  float DepthOf(Vec2 point) const { return Dot(face - point, inward); }
};

/// Lays the body against the wall's face, if the wall would have stopped it.
void BringBack(Body& body, const Wall& wall) {
  float depth = 0;
  for (const Shape* shape : body.shapes) {
    if (shape->collider.IsTrigger() || !Space::Get().MayMeet(*shape, Shape::Of(wall.collider))) continue;
    const Rect bounds = shape->collider.Bounds();
    depth = std::max({depth, wall.DepthOf(bounds.min), wall.DepthOf(bounds.max)});
  }
  if (depth == 0) return;
  body.object().Translate(wall.inward * depth);
  const Vec2 velocity = body.component.Velocity();
  body.component.SetVelocity(velocity - wall.inward * std::min(Dot(velocity, wall.inward), 0.0F));
}

}  // namespace

void Enclosure::Describe(Class<Enclosure>& c) {
  c.Field("left", &Enclosure::left)
      .Field("right", &Enclosure::right)
      .Field("floor", &Enclosure::floor)
      .Field("ceiling", &Enclosure::ceiling)
      .Field("slack", &Enclosure::slack);
}

void Enclosure::OnStep() {
  Space& space = Space::Get();
  if (!space.stepping) return;
  space.Flush();
  const Wall walls[] = {{*left, left->Bounds().max, kRight},
                        {*right, right->Bounds().min, kLeft},
                        {*floor, floor->Bounds().max, kUp},
                        {*ceiling, ceiling->Bounds().min, kDown}};
  for (Body* body : space.Bodies()) {
    if (body->solver == nullptr || !body->component.IsDynamic()) continue;
    const Vec2 center = physics::FromBox(body->solver->GetWorldCenter());
    for (const Wall& wall : walls) {
      if (wall.DepthOf(center) > slack) BringBack(*body, wall);
    }
  }
}

}  // namespace engine
