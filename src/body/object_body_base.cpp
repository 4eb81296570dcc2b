/*
 * Shatters with 2 to 4 cuts, and applies a blast's force at the given point, so an off-centre push
 * can also turn the body.
 */
#include "body/object_body_base.h"

#include "engine/physics/rigid_body.h"
#include "engine/random.h"

namespace {
constexpr int kFewestCuts = 2;
constexpr int kMostCuts = 4;
}  // namespace

int ObjectBodyBase::DrawCutCount() const { return engine::RandomInt(kFewestCuts, kMostCuts + 1); }

void ObjectBodyBase::PushByBlast(engine::RigidBody& rigid, engine::Vec2 position, engine::Vec2 force) {
  rigid.AddForceAt(force, position);
}
