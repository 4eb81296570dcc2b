/*
 * Shatters an object with 5 to 14 cuts and lets the pieces go, each to vanish after 10 to 29
 * seconds.
 */
#include "body/plovik/object_body_base.h"

#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/rigid_body.h"
#include "engine/random.h"
#include "engine/scene/describe.h"

namespace Plovik {
namespace {
constexpr int kFewestCuts = 5;
constexpr int kMostCuts = 14;
constexpr int kShortestPieceLife = 10;
constexpr int kLongestPieceLife = 29;
}  // namespace

void ObjectBodyBase::Describe(engine::Class<ObjectBodyBase>& c) {
  c.Base<Breakable>().Operation("SliceChildObject", &ObjectBodyBase::SliceChildObject);
}

void ObjectBodyBase::SliceChildObject(float force) {
  // Children first, since they are doomed along with their parent.
  const auto renderers = GetAllInTree<engine::SpriteRenderer>();
  // Walking backwards relies on GetAllInTree listing a parent before its children.
  for (auto each = renderers.rbegin(); each != renderers.rend(); ++each) Shatter((*each)->object(), force);
  object().Destroy();
}

int ObjectBodyBase::DrawCutCount() const { return engine::RandomInt(kFewestCuts, kMostCuts + 1); }

void ObjectBodyBase::PushByBlast(engine::RigidBody& rigid, engine::Vec2 /*position*/, engine::Vec2 force) {
  // The point of the blast is ignored, and the force is turned by the object's own angle.
  rigid.AddForce(force.Rotated(Angle()));
}

void ObjectBodyBase::LetLoose(engine::Object& piece) {
  // Freed from its parent first, or the piece would go when the parent is destroyed.
  piece.SetParent(nullptr);
  piece.Destroy(static_cast<float>(engine::RandomInt(kShortestPieceLife, kLongestPieceLife + 1)));
}

}  // namespace Plovik
